/*
 * Awake keeps the handle's rect and its distance from the centre; SetToggle swaps the sprites,
 * sends the handle to plus or minus that distance and passes the state to the text toggler.
 */
#include "ui/button/UISettingToggle.h"

#include <cmath>

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/button/HandleSlide.h"
#include "ui/toggler/Toggler.h"

namespace UI {

void UISettingToggle::Awake() {
    _rectHandle = HandleSlide::RectOfImage(handle);
    // The sign is dropped, so a handle laid out at 30 or at -30 gives 30 for on.
    if (_rectHandle) _handleOffset = std::abs(_rectHandle->anchoredPosition().x);
}

void UISettingToggle::SetToggle(bool isOn, bool instant) {
    if (bg) bg->sprite(isOn ? spriteBgON : spriteBgOff);
    if (handle) handle->sprite(isOn ? spriteHandleOn : spriteHandleOff);
    HandleSlide::Move(_rectHandle.get(), isOn ? _handleOffset : -_handleOffset, instant, TweenDuration);
    if (toggleTextState) toggleTextState->SetToggle(isOn);
}

}  // namespace UI
