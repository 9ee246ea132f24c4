/*
 * Awake keeps the handle's rect and its distance from the centre; SetToggle sends the handle to
 * one side or the other, recolours both images at once or over TweenDuration, and passes the state
 * to the text toggler.
 */
#include "ui/button/UISettingToggleColor.h"

#include <cmath>

#include "platform/tween/TweenRegistry.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/button/HandleSlide.h"
#include "ui/toggler/Toggler.h"

namespace UI {

void UISettingToggleColor::Awake() {
    _rectHandle = HandleSlide::RectOfImage(handle);
    if (_rectHandle) _handleOffset = std::abs(_rectHandle->anchoredPosition().x);
}

void UISettingToggleColor::SetToggle(bool isOn, bool instant) {
    // Colour tweens of an earlier switch end here, or they would go on writing the old state's
    // colour over the new one. The slide has the rect as its target, and Move kills it separately.
    if (handle) platform::TweenRegistry::Kill(handle.get(), false);
    if (bg) platform::TweenRegistry::Kill(bg.get(), false);
    HandleSlide::Move(_rectHandle.get(), isOn ? _handleOffset : -_handleOffset, instant, TweenDuration);
    const platform::Color handleColor = isOn ? colorOnHandle : colorOffHandle;
    const platform::Color bgColor = isOn ? colorOnBg : colorOffBg;
    if (instant) {
        if (handle) handle->color(handleColor);
        if (bg) bg->color(bgColor);
    } else {
        if (handle) platform::TweenShortcuts::ColorTo(handle.get(), handleColor, TweenDuration);
        if (bg) platform::TweenShortcuts::ColorTo(bg.get(), bgColor, TweenDuration);
    }
    if (toggleTextState) toggleTextState->SetToggle(isOn);
}

}  // namespace UI
