#pragma once

#include "platform/engine/Component.h"

namespace Tessary {

// A click receiver that does nothing: the button's click sound is played by whoever handles the click.
class ButtonSound : public platform::Component {
public:
    ButtonSound() : platform::Component(false) {}

    void OnPointerClick() {}
};

}  // namespace Tessary
