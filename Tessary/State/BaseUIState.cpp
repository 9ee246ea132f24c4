#include "Tessary/State/BaseUIState.h"

#include <string>
#include <utility>

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventParam.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/State/BaseUISubState.h"
#include "Tessary/State/UIStateManager.h"

namespace Tessary {

void BaseUIState::SetParams(IEventParamPtr stateParams) {
    UIState::SetParams(std::move(stateParams));
    Owner = Machine ? Machine->Owner() : nullptr;
    IsGloablLockBackKey = false;
}

void BaseUIState::OnExit() {
    UIState::OnExit();
    RemoveAllPopup();
}

void BaseUIState::OnEvent(EventMessage* msg) {
    UIState::OnEvent(msg);
    if (msg == nullptr) return;

    const std::string& name = msg->Msg;
    if (name == EventName::ClearPopup) {
        ClearPopup();
    } else if (name == EventName::ClosePopup) {
        ClosePopup();
    } else if (name == EventName::ClosePopupSelf) {
        platform::Type type;
        if (TryCast(msg->InParams, type)) {
            RemovePopup(type, false);
            // The walk re-activates nothing, and an inactive popup opens nothing: views close themselves this way
            // all the time, so the popup that becomes top is made active again, as every other close does.
            if (CurPopup != nullptr) OnActive();
        }
    } else if (name == EventName::OnClickBackKey) {
        if (IsGloablLockBackKey) return;
        if (CurPopup != nullptr)
            UIStateManager::Send(EventName::OnCloseBackKey, EventParam<BaseUISubState*>(CurPopup));
        else
            OnNothingPopupToClose();
    } else if (name == EventName::LockBackKey) {
        // A parameter of another shape leaves the lock as it is rather than failing the whole delivery.
        bool locked = false;
        if (msg->IsInParam(0) && TryCast(msg->InParams, locked)) IsGloablLockBackKey = locked;
    }
}

void BaseUIState::ClearPopup() {
    RemoveType result = RemoveType::Nothing;
    while (CurPopup != nullptr && !CurPopup->IsLockClose() && !HasFlag(result, RemoveType::Block))
        result = RemovePopup(true);
}

void BaseUIState::ClosePopup() {
    if (CurPopup == nullptr) return;
    if (CurPopup->RemovePopup(true) == RemoveType::Nothing) RemovePopup(true);
}

BaseUIState::FiniteState* BaseUIState::SetNextState(const StateClass& type, IEventParamPtr nextParams) {
    return UIState::SetNextState(type, std::move(nextParams));
}

}  // namespace Tessary
