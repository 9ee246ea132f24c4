#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace platform {
class Button;
class Image;
}  // namespace platform

namespace UI {

class UIPopupView;

// A popup's close button: a click closes the popup it stands in by that view's own close. Exactly one listener is
// on the button while the component is enabled.
class ButtonClose : public platform::Component {
public:
    ButtonClose() : Component(false) {}

    platform::WeakRef<platform::Image> _image;
    platform::WeakRef<platform::Button> _button;
    UIPopupView* _root = nullptr;

    void OnButtonClick();
    // Whether the button takes touches at all.
    void Toggle(bool isOn);
    void Reset();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t listener_ = 0;
};

}  // namespace UI
