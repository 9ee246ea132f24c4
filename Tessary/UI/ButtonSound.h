#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/PointerHandlers.h"

namespace Tessary {

// A click receiver that does nothing: the button's click sound is played by whoever handles the click.
class ButtonSound : public platform::Component, public platform::IPointerClickHandler {
public:
    ButtonSound() : platform::Component(false) {}

    void OnPointerClick(const platform::PointerEventData& eventData) override { (void)eventData; }
};

}  // namespace Tessary
