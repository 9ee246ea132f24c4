#pragma once

#include "Tessary/State/BaseGameSubState.h"

namespace SubState {

// The managers' talk in the world; it reacts to game messages once the talk rules exist.
class ManagerTalkState : public Tessary::BaseGameSubState {};

}  // namespace SubState
