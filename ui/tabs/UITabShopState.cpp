/*
 * Picks the sub-tab the main shop opens on and refreshes the view when a listed message arrives.
 * SetParams keeps a valid request for the next OnEnter, which uses it, clears it and moves the
 * view there.
 */
#include "ui/tabs/UITabShopState.h"

#include <string>

#include "Tessary/Event/IEventParamExtensions.h"
#include "flow/RuntimeDataManager.h"
#include "ui/tabs/UITabShopView.h"

void UITabShopState::SetParams(Tessary::IEventParamPtr stateParams) {
    UITabState::SetParams(stateParams);
    int tab = 0;
    if (Tessary::TryCast<int>(stateParams, tab)) {
        // An index outside 0 to TAB_COUNT - 1 is ignored and does not erase an earlier request.
        if (tab >= 0 && tab < UITabShopView::TAB_COUNT) requested = static_cast<ShopTabType>(tab);
    }
}

void UITabShopState::OnEnter() {
    UITabState::OnEnter();
    // A request wins over the sub-tab held by RuntimeDataManager, and Package serves when there is
    // no such instance.
    enterType = requested.value_or(RuntimeDataManager::HasInstance() ? RuntimeDataManager::In()->shopTabType()
                                                                     : ShopTabType::Package);
    requested.reset();
    if (auto* view = dynamic_cast<UITabShopView*>(View())) view->Transition(enterType, true);
}

void UITabShopState::OnEvent(Tessary::EventMessage* msg) {
    UITabState::OnEvent(msg);
    if (msg == nullptr) return;
    const std::string& name = msg->Msg;
    for (const char* refresh :
         {EventName::UI::OnShopPurchase, EventName::UI::RefreshAsset, EventName::UI::OnChangeLanguage,
          EventName::UI::OnStartPackageDiscount, EventName::UI::OnStopPackageDiscount}) {
        // name is a std::string, so this compares text, not pointers.
        if (name != refresh) continue;
        if (auto* view = dynamic_cast<UITabShopView*>(View())) view->OnRefresh();
        return;
    }
}
