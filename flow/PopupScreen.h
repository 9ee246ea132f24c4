#pragma once

#include <memory>

#include "platform/engine/WeakRef.h"

class IPopupScreen;

namespace platform {
class Transform;
}

// The screens' popup root and screen lock, for code below the screens (popup parameters, the tutorial and unlock
// flows). The UI manager installs the screen when it wakes; the installed screen asks the UI manager of the
// moment, so it stays valid when that manager goes. Without one there is no popup root, and a lock is only logged.
class PopupScreen {
public:
    static platform::WeakRef<platform::Transform> PopupRoot();
    static void ToggleScreenLock(bool isLock);

    // Installs the screen (an empty pointer removes it).
    static void screen(std::shared_ptr<IPopupScreen> value);
    static IPopupScreen* screen();
};
