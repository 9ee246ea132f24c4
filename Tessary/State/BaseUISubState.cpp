#include "Tessary/State/BaseUISubState.h"

#include <utility>

namespace Tessary {

void BaseUISubState::SetParams(IEventParamPtr stateParams)
{
    UIState::SetParams(std::move(stateParams));
    Owner = Machine ? Machine->Owner() : nullptr;
}

void BaseUISubState::OnExit()
{
    UIState::OnExit();
    RemoveAllPopup();
}

void BaseUISubState::Remove()
{
    if (Machine)
        Machine->SetRemoveState(this, true);
}

void BaseUISubState::RemoveStateImmediately()
{
    if (Machine)
        Machine->SetRemoveStateImmediately(this);
}

}  // namespace Tessary
