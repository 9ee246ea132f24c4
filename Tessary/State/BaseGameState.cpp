/*
 * Runs the base set-up before taking Owner from the machine, null without one, and passes
 * self-removal to that machine, either queued or immediate.
 */
#include "Tessary/State/BaseGameState.h"

#include <utility>

namespace Tessary {

void BaseGameState::SetParams(IEventParamPtr stateParams)
{
    FiniteState<GameStateManager>::SetParams(std::move(stateParams));
    Owner = Machine ? Machine->Owner() : nullptr;
}

void BaseGameState::Remove()
{
    if (Machine)
        Machine->SetRemoveState(this, true);
}

void BaseGameState::RemoveStateImmediately()
{
    if (Machine)
        Machine->SetRemoveStateImmediately(this);
}

}  // namespace Tessary
