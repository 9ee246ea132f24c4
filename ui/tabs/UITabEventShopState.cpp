/*
 * Chooses the sub-tab the event shop opens on, and refreshes the view on a purchase, asset or
 * language message. SetParams stores a request that the next OnEnter uses once and clears, so it
 * must come before the entry it is meant for.
 */
#include "ui/tabs/UITabEventShopState.h"

#include <string>

#include "Tessary/Event/IEventParamExtensions.h"
#include "flow/RuntimeDataManager.h"
#include "ui/tabs/UITabEventShopView.h"

void UITabEventShopState::SetParams(Tessary::IEventParamPtr stateParams) {
    UIEventTabState::SetParams(stateParams);
    int tab = 0;
    if (Tessary::TryCast<int>(stateParams, tab)) {
        // Checked before the cast: -1 or TAB_COUNT itself is ignored and leaves an earlier request
        // standing.
        if (tab >= 0 && tab < UITabShopView::TAB_COUNT) requested = static_cast<ShopTabType>(tab);
    }
}

void UITabEventShopState::OnEnter() {
    UIEventTabState::OnEnter();
    // value_or evaluates its argument even when a request exists, so the HasInstance test is
    // needed in both cases.
    enterType = requested.value_or(RuntimeDataManager::HasInstance() ? RuntimeDataManager::In()->shopTabType()
                                                                     : ShopTabType::Package);
    requested.reset();
    if (auto* view = dynamic_cast<UITabShopView*>(View())) view->Transition(enterType, true);
}

void UITabEventShopState::OnEvent(Tessary::EventMessage* msg) {
    UIEventTabState::OnEvent(msg);
    if (msg == nullptr) return;
    const std::string& name = msg->Msg;
    for (const char* refresh : {EventName::UI::OnShopPurchase, EventName::UI::RefreshAsset,
                                EventName::UI::OnChangeLanguage}) {
        if (name != refresh) continue;
        if (auto* view = dynamic_cast<UITabShopView*>(View())) view->OnRefresh();
        return;
    }
}
