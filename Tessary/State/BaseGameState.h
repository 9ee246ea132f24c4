#pragma once

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Event/IEventParam.h"
#include "Tessary/FSM/FiniteState.h"

namespace Tessary {

class GameStateManager;

// The base of every game mode state (the Ready and Run states of each mode) on the game manager's main machine.
class BaseGameState : public FiniteState<GameStateManager> {
public:
    // Stores the parameters and takes the owner from the machine.
    void SetParams(IEventParamPtr stateParams) override;
    void OnUpdate() override {}

    // No state of the game answers true or reads it.
    virtual bool IsCreateUnit() { return false; }
    // A game-bus message; mode states override what they handle. The message is only borrowed for the call.
    virtual void OnEvent(EventMessage* msg) { (void)msg; }

    // The main machine ignores both; kept for states that a sub machine holds.
    void Remove();
    void RemoveStateImmediately();

    GameStateManager* Owner = nullptr;
};

}  // namespace Tessary
