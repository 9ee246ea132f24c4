#include "Tessary/State/UIState.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "Tessary/Event/EventDelivery.h"
#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/State/BaseUIState.h"
#include "Tessary/State/BaseUISubState.h"

namespace Tessary {

namespace {
constexpr std::string_view STATE_MANAGER_BUS = "Tessary.UIStateManager";
}

void UIState::SetParams(IEventParamPtr stateParams) {
    FiniteState<UIStateManager>::SetParams(std::move(stateParams));
    CurPopup = nullptr;
    Parent = nullptr;
    IsActive = true;
    PopupFSM = std::make_unique<PopupMachine>(Machine ? Machine->Owner() : nullptr);
}

void UIState::OnUpdate() {
    FiniteState<UIStateManager>::OnUpdate();
    if (PopupFSM) PopupFSM->Update();
}

void UIState::OnLateUpdate() {
    FiniteState<UIStateManager>::OnLateUpdate();
    if (PopupFSM) PopupFSM->LateUpdate();
}

void UIState::OnActive() {
    if (CurPopup != nullptr)
        CurPopup->OnActive();
    else
        IsActive = true;
}

void UIState::OnInactive() {
    if (CurPopup != nullptr)
        CurPopup->OnInactive();
    else
        IsActive = false;
}

void UIState::OnEvent(EventMessage* msg) {
    if (!PopupFSM) return;
    // Newest first; a handler that closes popups leaves positions past the end, which are skipped.
    for (size_t i = PopupFSM->CurrentStates.size(); i-- > 0;) {
        if (i >= PopupFSM->CurrentStates.size()) continue;
        if (auto* popup = dynamic_cast<BaseUISubState*>(PopupFSM->CurrentStates[i]))
            EventDelivery::Invoke(STATE_MANAGER_BUS, msg, popup, [&] { popup->OnEvent(msg); });
    }
}

BaseUISubState* UIState::AddPopup(const StateClass& type, IEventParamPtr nextParams) {
    if (!IsActive || !PopupFSM) return nullptr;
    // Entered before it is linked: inside its OnEnter it has no holder yet and CurPopup is still the old top.
    auto* popup = dynamic_cast<BaseUISubState*>(PopupFSM->SetNextStateImmediately(type, std::move(nextParams)));
    if (popup == nullptr) return nullptr;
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

RemoveType UIState::RemovePopup(bool isActive) { return RemovePopup(CurPopup, isActive); }

RemoveType UIState::RemovePopup(BaseUISubState* popup, bool isActive) {
    if (popup == nullptr) return RemoveType::Nothing;
    if (popup->IsLockClose()) {
        popup->OnBlockClosePopup();
        return RemoveType::Block;
    }
    BaseUISubState* below = popup->PreState;
    BaseUISubState* above = popup->NextState;
    // Its own popups close first; while it has any, it stays.
    RemoveType child = popup->RemovePopup(isActive);
    if (child != RemoveType::Nothing) return child | RemoveType::Child;

    popup->Parent = nullptr;
    popup->PreState = nullptr;
    popup->NextState = nullptr;
    if (below != nullptr) below->NextState = above;
    if (above != nullptr) above->PreState = below;
    if (CurPopup == popup) CurPopup = below;

    if (PopupFSM) PopupFSM->SetRemoveStateImmediately(popup);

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
                   RemoveType& result) {
    BaseUISubState* below = popup->PreState;
    if (popup->CurPopup != nullptr) CloseMatching(popup, popup->CurPopup, type, isActive, result);
    if (below != nullptr) CloseMatching(holder, below, type, isActive, result);
    if (platform::Type::OfObject(*popup) == type) result = holder->RemovePopup(popup, isActive);
}

}  // namespace

RemoveType UIState::RemovePopup(platform::Type type, bool isActive) {
    RemoveType result = RemoveType::Nothing;
    if (CurPopup == nullptr) {
        LogEx::W(Log::to, "특정 팝업을 닫으려고했는데 해당 팝업이 이미 닫혀있거나 없음. " + type.Name());
        return result;
    }
    CloseMatching(this, CurPopup, type, isActive, result);
    return result;
}

RemoveType UIState::RemoveAllPopup() {
    RemoveType result = RemoveType::Nothing;
    do {
        result = RemovePopup(true);
    } while (result != RemoveType::Nothing && !HasFlag(result, RemoveType::Block));
    return result;
}

}  // namespace Tessary

namespace Tessary {

namespace {

bool IsExactly(const UIState* state, const platform::Type& type) {
    return state != nullptr && platform::Type::OfObject(*state) == type;
}

// Closes one popup fully (its own popups first, none re-activated); stops at a refusal.
void CloseWhole(UIState* holder, BaseUISubState* popup) {
    for (;;) {
        RemoveType result = holder->RemovePopup(popup, false);
        if (result == RemoveType::Popup || result == RemoveType::Nothing || HasFlag(result, RemoveType::Block)) return;
    }
}

// Closes the popups of holder's stack from the top down to, and including, last.
void CloseDownTo(UIState* holder, BaseUISubState* last) {
    while (BaseUISubState* top = holder->CurPopup) {
        CloseWhole(holder, top);
        if (holder->CurPopup == top) return;  // it refused: what lies below it stays
        if (top == last) return;
    }
}

struct Match {
    UIState* holder = nullptr;
    BaseUISubState* popup = nullptr;
};

// Each stack from its top down, a popup's own stack before the popup itself.
Match FindInTree(UIState* holder, const platform::Type& type) {
    for (BaseUISubState* popup = holder->CurPopup; popup != nullptr; popup = popup->PreState) {
        Match inner = FindInTree(popup, type);
        if (inner.popup != nullptr) return inner;
        if (IsExactly(popup, type)) return Match{holder, popup};
    }
    return Match{};
}

}  // namespace

UIState* UIState::ClimbActive(int parentCount) {
    UIState* state = this;
    for (;;) {
        if (!state->IsActive) return nullptr;
        if (parentCount <= 0) return state;
        if (state->Parent == nullptr) return nullptr;
        state = state->Parent;
        --parentCount;
    }
}

BaseUISubState* UIState::AddSinglePopup(const StateClass& type, IEventParamPtr nextParams) {
    if (!IsActive) return nullptr;
    if (IsExactly(CurPopup, type.type())) {
        CurPopup->SetOpen(std::move(nextParams));
        return CurPopup;
    }
    return AddPopup(type, std::move(nextParams));
}

BaseUISubState* UIState::CloseAddPopup(const StateClass& type, IEventParamPtr nextParams) {
    if (!IsActive) return nullptr;
    if (HasFlag(RemovePopup(false), RemoveType::Block) || !IsActive) return nullptr;
    return AddPopup(type, std::move(nextParams));
}

BaseUISubState* UIState::CloseAddPopup(platform::Type closeType, const StateClass& openType,
                                       IEventParamPtr nextParams) {
    if (!IsActive) return nullptr;
    if (HasFlag(RemovePopup(closeType, false), RemoveType::Block) || !IsActive) return nullptr;
    return AddPopup(openType, std::move(nextParams));
}

BaseUISubState* UIState::RecursiveAddParentPopup(int parentCount, const StateClass& type, IEventParamPtr nextParams) {
    UIState* at = ClimbActive(parentCount);
    return at ? at->AddPopup(type, std::move(nextParams)) : nullptr;
}

BaseUISubState* UIState::RecursiveAddParentSinglePopup(int parentCount, const StateClass& type,
                                                       IEventParamPtr nextParams) {
    UIState* at = ClimbActive(parentCount);
    return at ? at->AddSinglePopup(type, std::move(nextParams)) : nullptr;
}

BaseUISubState* UIState::RecursiveCloseAddParentPopup(int parentCount, const StateClass& type,
                                                      IEventParamPtr nextParams) {
    UIState* at = ClimbActive(parentCount);
    return at ? at->CloseAddPopup(type, std::move(nextParams)) : nullptr;
}

BaseUISubState* UIState::RecursiveCloseAddParentPopup(int parentCount, platform::Type closeType, const StateClass& type,
                                                      IEventParamPtr nextParams) {
    UIState* at = ClimbActive(parentCount);
    return at ? at->CloseAddPopup(closeType, type, std::move(nextParams)) : nullptr;
}

BaseUISubState* UIState::InsertPopup(int index, const StateClass& type, IEventParamPtr nextParams) {
    if (!IsActive || !PopupFSM) return nullptr;
    auto* popup = dynamic_cast<BaseUISubState*>(PopupFSM->SetNextStateImmediately(type, std::move(nextParams)));
    if (popup == nullptr) return nullptr;
    // Moved from the end to the asked position, kept inside the list.
    auto& open = PopupFSM->CurrentStates;
    auto it = std::find(open.begin(), open.end(), popup);
    if (it != open.end()) {
        open.erase(it);
        const size_t at = static_cast<size_t>(std::clamp<int>(index, 0, static_cast<int>(open.size())));
        open.insert(open.begin() + static_cast<std::ptrdiff_t>(at), popup);
        if (CurPopup != nullptr) {
            // Linked both ways, so that the stack stays one chain and closing it later unlinks it cleanly.
            auto* below = at > 0 ? dynamic_cast<BaseUISubState*>(open[at - 1]) : nullptr;
            auto* above = at + 1 < open.size() ? dynamic_cast<BaseUISubState*>(open[at + 1]) : nullptr;
            popup->PreState = below;
            popup->NextState = above;
            if (below != nullptr) below->SetNextPopup(popup);
            if (above != nullptr) above->PreState = popup;
        }
    }
    popup->Parent = this;
    return popup;
}

BaseUISubState* UIState::InsertSinglePopup(int index, const StateClass& type, IEventParamPtr nextParams) {
    if (!IsActive) return nullptr;
    if (IsExactly(CurPopup, type.type())) {
        CurPopup->SetOpen(std::move(nextParams));
        return CurPopup;
    }
    return InsertPopup(index, type, std::move(nextParams));
}

BaseUISubState* UIState::CloseInsertPopup(int index, const StateClass& type, IEventParamPtr nextParams) {
    if (!IsActive) return nullptr;
    if (HasFlag(RemovePopup(false), RemoveType::Block) || !IsActive) return nullptr;
    return InsertPopup(index, type, std::move(nextParams));
}

BaseUISubState* UIState::CloseInsertPopup(int index, platform::Type closeType, const StateClass& openType,
                                          IEventParamPtr nextParams) {
    if (!IsActive) return nullptr;
    if (HasFlag(RemovePopup(closeType, false), RemoveType::Block) || !IsActive) return nullptr;
    return InsertPopup(index, openType, std::move(nextParams));
}

BaseUISubState* UIState::SetPopup(const StateClass& type, IEventParamPtr nextParams) {
    if (!IsActive) return nullptr;
    UIState* root = this;
    while (root->Parent != nullptr) root = root->Parent;
    if (dynamic_cast<BaseUIState*>(root) != nullptr) {
        // The popup of the root's own stack that holds the match, or is it.
        for (BaseUISubState* rootPopup = root->CurPopup; rootPopup != nullptr; rootPopup = rootPopup->PreState) {
            Match match = FindInTree(rootPopup, type.type());
            if (match.popup == nullptr && IsExactly(rootPopup, type.type())) match = Match{root, rootPopup};
            if (match.popup == nullptr) continue;
            CloseDownTo(match.holder, match.popup);
            BaseUISubState* opened = match.holder->AddPopup(type, std::move(nextParams));
            if (match.holder != root) {
                // The root's popups above the one that held the match go too.
                while (root->CurPopup != nullptr && root->CurPopup != rootPopup) {
                    BaseUISubState* top = root->CurPopup;
                    CloseWhole(root, top);
                    if (root->CurPopup == top) break;
                }
            }
            return opened;
        }
    }
    return AddPopup(type, std::move(nextParams));
}

BaseUISubState* UIState::SetSinglePopup(const StateClass& type, IEventParamPtr nextParams) {
    if (IsExactly(CurPopup, type.type())) {
        CurPopup->SetOpen(std::move(nextParams));
        return CurPopup;
    }
    return SetPopup(type, std::move(nextParams));
}

BaseUISubState* UIState::SetParentPopup(const StateClass& type, IEventParamPtr nextParams) {
    return RecursiveSetParentPopup(1, type, std::move(nextParams));
}

BaseUISubState* UIState::RecursiveSetParentPopup(int parentCount, const StateClass& type, IEventParamPtr nextParams) {
    UIState* at = ClimbActive(parentCount);
    return at ? at->SetPopup(type, std::move(nextParams)) : nullptr;
}

BaseUISubState* UIState::RecursiveSetParentSinglePopup(int parentCount, const StateClass& type,
                                                       IEventParamPtr nextParams) {
    UIState* at = ClimbActive(parentCount);
    return at ? at->SetSinglePopup(type, std::move(nextParams)) : nullptr;
}

BaseUISubState* UIState::CloseSetPopup(const StateClass& type, IEventParamPtr nextParams) {
    if (!IsActive) return nullptr;
    if (HasFlag(RemovePopup(false), RemoveType::Block) || !IsActive) return nullptr;
    return SetPopup(type, std::move(nextParams));
}

BaseUISubState* UIState::CloseSetPopup(platform::Type closeType, const StateClass& openType,
                                       IEventParamPtr nextParams) {
    if (!IsActive) return nullptr;
    if (HasFlag(RemovePopup(closeType, false), RemoveType::Block) || !IsActive) return nullptr;
    return SetPopup(openType, std::move(nextParams));
}

BaseUISubState* UIState::RecursiveCloseSetParentPopup(int parentCount, const StateClass& type,
                                                      IEventParamPtr nextParams) {
    UIState* at = ClimbActive(parentCount);
    return at ? at->CloseSetPopup(type, std::move(nextParams)) : nullptr;
}

BaseUISubState* UIState::RecursiveCloseSetParentPopup(int parentCount, platform::Type closeType, const StateClass& type,
                                                      IEventParamPtr nextParams) {
    UIState* at = ClimbActive(parentCount);
    return at ? at->CloseSetPopup(closeType, type, std::move(nextParams)) : nullptr;
}

BaseUISubState* UIState::FindSubPopup(platform::Type type) const {
    return PopupFSM ? dynamic_cast<BaseUISubState*>(PopupFSM->GetCurrState(type)) : nullptr;
}

BaseUISubState* UIState::FindPopup(platform::Type type) const { return Parent ? Parent->FindSubPopup(type) : nullptr; }

RemoveType UIState::SelfRemove(bool isActive) {
    RemoveType result = RemoveAllPopup();
    if (result != RemoveType::Nothing || Parent == nullptr) return result;
    auto* self = dynamic_cast<BaseUISubState*>(this);
    return self ? Parent->RemovePopup(self, isActive) : RemoveType::Nothing;
}

}  // namespace Tessary
