#pragma once

#include <string_view>

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Event/IEventParam.h"
#include "Tessary/State/BaseGameState.h"
#include "Tessary/State/BaseGameSubState.h"
#include "Tessary/State/BaseStateManager.h"

namespace Tessary {

// The persistent owner of the game's two machines and of the game bus: the main machine holds the current mode
// state, the sub machine the sub-states beside it. Every frame it updates the main machine, then the sub
// machine; a message goes to the mode state, then to every running sub-state, oldest first.
class GameStateManager : public BaseStateManager<GameStateManager, BaseGameSubState> {
public:
    // The current mode state; none when there is none or it is of another kind.
    BaseGameState* GetCurrentState() const;

    // --- the game bus ---
    // Delivers synchronously and depth-first; with isAutoRemove the message is cleared once delivery is over.
    void OnEvent(EventMessage* msg, bool isAutoRemove);

    // Delivers and hands the message to the caller, who reads the reply (OutParams); releasing the handle gives
    // the message back to the pool. None while no manager exists.
    static EventMessage::Ptr SendEventMessageDontRemove(std::string_view msg, IEventParamPtr ps);

protected:
    // The mode machine keeps no rollback history.
    void Awake() override;
};

}  // namespace Tessary
