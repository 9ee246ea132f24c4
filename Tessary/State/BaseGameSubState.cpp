/*
 * Gives a sub-state its Owner once the base set-up has run, and lets it leave its machine later or
 * at once; without a machine, removal does nothing.
 */
#include "Tessary/State/BaseGameSubState.h"

#include <utility>

namespace Tessary {

void BaseGameSubState::SetParams(IEventParamPtr stateParams)
{
    FiniteState<GameStateManager>::SetParams(std::move(stateParams));
    Owner = Machine ? Machine->Owner() : nullptr;
}

void BaseGameSubState::Remove()
{
    if (Machine)
        Machine->SetRemoveState(this, true);
}

void BaseGameSubState::RemoveStateImmediately()
{
    if (Machine)
        Machine->SetRemoveStateImmediately(this);
}

}  // namespace Tessary
