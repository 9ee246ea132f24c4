#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace platform {
class Image;
class RectTransform;
class Sprite;
}  // namespace platform

namespace UI {

class Toggler;

// A sliding on/off switch of the settings screen: the handle slides to its side and the sprites swap.
class UISettingToggle : public platform::Component {
public:
    UISettingToggle() : Component(false) {}

    platform::WeakRef<platform::Image> bg;
    platform::WeakRef<platform::Image> handle;
    platform::WeakRef<platform::RectTransform> _rectHandle;
    const platform::Sprite* spriteBgOff = nullptr;
    const platform::Sprite* spriteBgON = nullptr;
    const platform::Sprite* spriteHandleOn = nullptr;
    const platform::Sprite* spriteHandleOff = nullptr;
    float _handleOffset = 0.0f;
    float TweenDuration = 0.1f;
    platform::WeakRef<Toggler> toggleTextState;

    void SetToggle(bool isOn, bool instant);

protected:
    void Awake() override;
};

}  // namespace UI
