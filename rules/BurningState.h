#pragma once

#include "Tessary/State/BaseGameSubState.h"

namespace SubState {

// The managers' burning in the world; it reacts to game messages once the burning rules exist.
class BurningState : public Tessary::BaseGameSubState {};

}  // namespace SubState
