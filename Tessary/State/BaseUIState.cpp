#include "Tessary/State/BaseUIState.h"

#include <utility>

namespace Tessary {

void BaseUIState::SetParams(IEventParamPtr stateParams)
{
    UIState::SetParams(std::move(stateParams));
    Owner = Machine ? Machine->Owner() : nullptr;
    IsGloablLockBackKey = false;
}

void BaseUIState::OnExit()
{
    UIState::OnExit();
    RemoveAllPopup();
}

void BaseUIState::OnEvent(EventMessage* msg)
{
    UIState::OnEvent(msg);
}

BaseUIState::FiniteState* BaseUIState::SetNextState(const StateClass& type, IEventParamPtr nextParams)
{
    return UIState::SetNextState(type, std::move(nextParams));
}

}  // namespace Tessary
