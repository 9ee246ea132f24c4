#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "ui/toggler/ActiveToggler.h"

namespace UI {

// The red dot that tells the player something waits behind a button.
class UINoti : public platform::Component {
public:
    UINoti() : Component(false) {}

    void Toggle(bool isActive) {
        if (ActiveToggler* dot = toggler.get()) dot->SetToggle(isActive);
    }

    platform::WeakRef<ActiveToggler> toggler;
};

}  // namespace UI
