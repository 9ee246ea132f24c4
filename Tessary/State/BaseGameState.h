#pragma once

#include "Tessary/Event/EventMessage.h"
#include "Tessary/FSM/FiniteState.h"
#include "Tessary/State/BaseManagedState.h"

namespace Tessary {

class GameStateManager;

// The base of every game mode state (the Ready and Run states of each mode) on the game manager's main machine.
// The main machine ignores Remove and RemoveStateImmediately; they matter for states that a sub machine holds.
class BaseGameState : public BaseManagedState<GameStateManager> {
public:
    void OnUpdate() override {}

    // No state of the game answers true or reads it.
    virtual bool IsCreateUnit() { return false; }
    // A game-bus message; mode states override what they handle. The message is only borrowed for the call.
    virtual void OnEvent(EventMessage* msg) { (void)msg; }
};

}  // namespace Tessary
