#pragma once

#include "platform/engine/WeakRef.h"

class UILoading;

namespace platform {
class Transform;
}  // namespace platform

// What code below the screens reaches of the persistent UI manager: its loading overlay and the popup root of the
// scene it bound. The UI manager installs its lookup when it wakes; before that there is neither. The lookup asks
// the UI manager on every call and holds nothing of a scene, so it stays installed through the registries' resets.
class SceneUI {
public:
    struct Lookup {
        UILoading* (*loading)() = nullptr;
        platform::WeakRef<platform::Transform> (*popupRoot)() = nullptr;
    };
    static void install(Lookup lookup);

    // The overlay; null without a UI manager or while it has none.
    static UILoading* Loading();
    // The bound scene's popup root; none without a UI manager or while no root is bound.
    static platform::WeakRef<platform::Transform> PopupRoot();
};
