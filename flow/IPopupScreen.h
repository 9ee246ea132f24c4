#pragma once

#include "platform/engine/WeakRef.h"

namespace platform {
class Transform;
}

// What the screens offer the code below them: the parent of the current scene's popups, the lock that swallows
// every touch while a flow shows something on its own, and the loading overlay.
class UILoading;

class IPopupScreen {
public:
    virtual ~IPopupScreen() = default;
    // The current scene's popup root; none while the scene has no UI.
    virtual platform::WeakRef<platform::Transform> PopupRoot() const = 0;
    virtual void ToggleScreenLock(bool isLock) = 0;
    // The loading overlay; null while there is none.
    virtual UILoading* Loading() const = 0;
};
