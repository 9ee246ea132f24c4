#pragma once

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Event/IEventParam.h"
#include "Tessary/FSM/FiniteState.h"

namespace Tessary {

class GameStateManager;

// The base of every game sub-state, the states that run beside the mode on the game manager's sub machine
// (scene loading, the world being played, timers, offline earnings, ...).
class BaseGameSubState : public FiniteState<GameStateManager> {
public:
    void SetParams(IEventParamPtr stateParams) override;
    void OnUpdate() override {}

    // A game-bus message, after the mode state and the sub-states added before this one.
    virtual void OnEvent(EventMessage* msg) { (void)msg; }

    // Queues this state's removal for the sub machine's next update, or removes it now.
    void Remove();
    void RemoveStateImmediately();

    GameStateManager* Owner = nullptr;
};

}  // namespace Tessary
