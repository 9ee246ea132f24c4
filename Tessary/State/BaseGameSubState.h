#pragma once

#include "Tessary/Event/EventMessage.h"
#include "Tessary/FSM/FiniteState.h"
#include "Tessary/State/BaseManagedState.h"

namespace Tessary {

class GameStateManager;

// The base of every game sub-state, the states that run beside the mode on the game manager's sub machine
// (scene loading, the world being played, timers, offline earnings, ...).
class BaseGameSubState : public BaseManagedState<GameStateManager> {
public:
    void OnUpdate() override {}

    // A game-bus message, after the mode state and the sub-states added before this one.
    virtual void OnEvent(EventMessage* msg) { (void)msg; }
};

}  // namespace Tessary
