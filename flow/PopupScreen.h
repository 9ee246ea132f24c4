#pragma once

#include <memory>

#include "platform/engine/WeakRef.h"

class IPopupScreen;
class UILoading;

namespace platform {
class Transform;
}

// The screens' popup root, screen lock and loading overlay, for code below the screens (popup parameters, the
// tutorial and unlock flows, the loading calls). The UI manager installs the screen when it wakes; the installed screen asks the UI manager of the
// moment, so it stays valid when that manager goes. Without one there is no popup root, and a lock is only logged.
class PopupScreen {
public:
    static platform::WeakRef<platform::Transform> PopupRoot();
    static void ToggleScreenLock(bool isLock);
    // The overlay; null without a screen or while it has none.
    static UILoading* Loading();

    // Installs the screen (an empty pointer removes it).
    static void screen(std::shared_ptr<IPopupScreen> value);
    static IPopupScreen* screen();
};
