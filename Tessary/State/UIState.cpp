#include "Tessary/State/UIState.h"

#include <utility>

#include "Tessary/Event/EventDelivery.h"
#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/State/BaseUISubState.h"

namespace Tessary {

namespace {
constexpr std::string_view BUS = "Tessary.UIStateManager";
}

void UIState::SetParams(IEventParamPtr stateParams)
{
    FiniteState<UIStateManager>::SetParams(std::move(stateParams));
    CurPopup = nullptr;
    Parent = nullptr;
    IsActive = true;
    PopupFSM = std::make_unique<PopupMachine>(Machine ? Machine->Owner() : nullptr);
}

void UIState::OnUpdate()
{
    FiniteState<UIStateManager>::OnUpdate();
    if (PopupFSM)
        PopupFSM->Update();
}

void UIState::OnLateUpdate()
{
    FiniteState<UIStateManager>::OnLateUpdate();
    if (PopupFSM)
        PopupFSM->LateUpdate();
}

void UIState::OnActive()
{
    if (CurPopup != nullptr)
        CurPopup->OnActive();
    else
        IsActive = true;
}

void UIState::OnInactive()
{
    if (CurPopup != nullptr)
        CurPopup->OnInactive();
    else
        IsActive = false;
}

void UIState::OnEvent(EventMessage* msg)
{
    if (!PopupFSM)
        return;
    // Newest first; a handler that closes popups leaves positions past the end, which are skipped.
    for (size_t i = PopupFSM->CurrentStates.size(); i-- > 0;) {
        if (i >= PopupFSM->CurrentStates.size())
            continue;
        if (auto* popup = dynamic_cast<BaseUISubState*>(PopupFSM->CurrentStates[i]))
            EventDelivery::Invoke(BUS, msg, popup, [&] { popup->OnEvent(msg); });
    }
}

BaseUISubState* UIState::AddPopup(const StateClass& type, IEventParamPtr nextParams)
{
    if (!IsActive || !PopupFSM)
        return nullptr;
    // Entered before it is linked: inside its OnEnter it has no holder yet and CurPopup is still the old top.
    auto* popup = dynamic_cast<BaseUISubState*>(PopupFSM->SetNextStateImmediately(type, std::move(nextParams)));
    if (popup == nullptr)
        return nullptr;
    if (BaseUISubState* top = CurPopup) {
        popup->PreState = top;
        popup->NextState = nullptr;
        top->SetNextPopup(popup);
        top->OnInactive();
    }
    CurPopup = popup;
    popup->Parent = this;
    return popup;
}

RemoveType UIState::RemovePopup(bool isActive)
{
    return RemovePopup(CurPopup, isActive);
}

RemoveType UIState::RemovePopup(BaseUISubState* popup, bool isActive)
{
    if (popup == nullptr)
        return RemoveType::Nothing;
    if (popup->IsLockClose()) {
        popup->OnBlockClosePopup();
        return RemoveType::Block;
    }
    BaseUISubState* below = popup->PreState;
    BaseUISubState* above = popup->NextState;
    // Its own popups close first; while it has any, it stays.
    RemoveType child = popup->RemovePopup(isActive);
    if (child != RemoveType::Nothing)
        return child | RemoveType::Child;

    popup->Parent = nullptr;
    popup->PreState = nullptr;
    popup->NextState = nullptr;
    if (below != nullptr)
        below->NextState = above;
    if (above != nullptr)
        above->PreState = below;
    if (CurPopup == popup)
        CurPopup = below;

    if (PopupFSM)
        PopupFSM->SetRemoveStateImmediately(popup);

    if (isActive) {
        if (below != nullptr)
            below->OnActive();
        else
            OnActive();
    }
    return RemoveType::Popup;
}

namespace {

// Each visited popup: its own stack first (from its top), then the popup below it, then the popup itself.
void CloseMatching(UIState* holder, BaseUISubState* popup, const platform::Type& type, bool isActive,
                   RemoveType& result)
{
    BaseUISubState* below = popup->PreState;
    if (popup->CurPopup != nullptr)
        CloseMatching(popup, popup->CurPopup, type, isActive, result);
    if (below != nullptr)
        CloseMatching(holder, below, type, isActive, result);
    if (platform::Type::OfObject(*popup) == type)
        result = holder->RemovePopup(popup, isActive);
}

}  // namespace

RemoveType UIState::RemovePopup(platform::Type type, bool isActive)
{
    RemoveType result = RemoveType::Nothing;
    if (CurPopup == nullptr) {
        LogEx::W(Log::to, "특정 팝업을 닫으려고했는데 해당 팝업이 이미 닫혀있거나 없음. " + type.Name());
        return result;
    }
    CloseMatching(this, CurPopup, type, isActive, result);
    return result;
}

RemoveType UIState::RemoveAllPopup()
{
    RemoveType result = RemoveType::Nothing;
    do {
        result = RemovePopup(true);
    } while (result != RemoveType::Nothing && !HasFlag(result, RemoveType::Block));
    return result;
}

}  // namespace Tessary
