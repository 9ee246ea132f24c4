/*
 * Holds one shared screen for the process and forwards the popup root, lock and overlay requests
 * to it. Without a screen the root is an empty reference and the overlay is null.
 */
#include "flow/PopupScreen.h"

#include <utility>

#include "Tessary/Log/LogEx.h"
#include "flow/IPopupScreen.h"
#include "platform/engine/Transform.h"

namespace {

std::shared_ptr<IPopupScreen>& Screen() {
    static std::shared_ptr<IPopupScreen> screen;
    return screen;
}

}  // namespace

platform::WeakRef<platform::Transform> PopupScreen::PopupRoot() {
    const IPopupScreen* screen = Screen().get();
    return screen != nullptr ? screen->PopupRoot() : platform::WeakRef<platform::Transform>();
}

void PopupScreen::ToggleScreenLock(bool isLock) {
    if (IPopupScreen* screen = Screen().get()) {
        screen->ToggleScreenLock(isLock);
        return;
    }
    LogEx::L(Log::UI, isLock ? "screen lock on, with no screen to lock" : "screen lock off, with no screen to lock");
}

UILoading* PopupScreen::Loading() {
    const IPopupScreen* screen = Screen().get();
    return screen != nullptr ? screen->Loading() : nullptr;
}

// Installing drops this holder's share of the previous screen, so a raw pointer from screen() must
// not be kept across an install.
void PopupScreen::screen(std::shared_ptr<IPopupScreen> value) { Screen() = std::move(value); }

IPopupScreen* PopupScreen::screen() { return Screen().get(); }
