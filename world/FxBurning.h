#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace platform {
class Animator;
}

// The flame an owner shows while its burner burns: the animator's "Burning" trigger on, "Idle" off.
class FxBurning : public platform::Component {
public:
    static constexpr const char* TRIGGER_IDLE = "Idle";
    static constexpr const char* TRIGGER_BURNING = "Burning";

    FxBurning() : platform::Component(false) {}

    platform::WeakRef<platform::Animator> anim;

    void Toggle(bool isOn);
};
