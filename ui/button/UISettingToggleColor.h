#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/render/Color.h"

namespace platform {
class Image;
class RectTransform;
}  // namespace platform

namespace UI {

class Toggler;

// The settings screen's sliding switch that shows on and off by colour: the handle slides and both images take
// their colours together.
class UISettingToggleColor : public platform::Component {
public:
    UISettingToggleColor() : Component(false) {}

    platform::WeakRef<platform::Image> bg;
    platform::WeakRef<platform::Image> handle;
    platform::WeakRef<platform::RectTransform> _rectHandle;
    float _handleOffset = 0.0f;
    float TweenDuration = 0.1f;
    platform::Color colorOnHandle = platform::Color::white();
    platform::Color colorOffHandle = platform::Color::white();
    platform::Color colorOnBg = platform::Color::white();
    platform::Color colorOffBg = platform::Color::white();
    platform::WeakRef<Toggler> toggleTextState;

    void SetToggle(bool isOn, bool instant);

protected:
    void Awake() override;
};

}  // namespace UI
