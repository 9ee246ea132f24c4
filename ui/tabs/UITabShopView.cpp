/*
 * Switches the shop screen between its sub-tabs. Transition turns the toggler to the chosen page,
 * exits the old tab, enters the new one and notes the choice. `_curTab` links the methods: OnEnter
 * and OnExit clear it, so after an entry no sub-tab is filled until a Transition or TapBtnClick
 * follows.
 */
#include "ui/tabs/UITabShopView.h"

#include <stdexcept>
#include <string>

#include "flow/RuntimeDataManager.h"
#include "platform/engine/GameObject.h"
#include "rules/Logic_Noti.h"
#include "ui/shop/UIShopTab.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/widget/UINoti.h"

void UITabShopView::OnEnter(const UITabModel* model) {
    UITabView::OnEnter(model);
    // An entry without the exit before it still gives the old slots back.
    if (UI::UIShopTab* tab = _curTab.get()) tab->OnExit();
    _curTab = nullptr;
    OnNotiRefresh();
}

void UITabShopView::OnExit() {
    if (UI::UIShopTab* tab = _curTab.get()) tab->OnExit();
    _curTab = nullptr;
    UITabView::OnExit();
}

void UITabShopView::OnRefresh() {
    if (UI::UIShopTab* tab = _curTab.get()) {
        tab->OnRefresh();
        tab->Relayout();
    }
    OnNotiRefresh();
}

void UITabShopView::OnNotiRefresh() {
    const WorldType world = Model != nullptr ? Model->worldType : WorldType::Main;
    // The index doubles as the ShopTabType value, so `notis`, `tabs` and the toggler's pages must
    // keep that enumeration's order.
    for (int i = 0; i < TAB_COUNT; ++i)
        if (UI::UINoti* dot = notis[static_cast<size_t>(i)].get())
            dot->Toggle(Logic_Noti::IsShopTabNoti(world, static_cast<ShopTabType>(i)));
}

void UITabShopView::TapBtnClick(int stateIdx) {
    if (stateIdx < 0 || stateIdx >= TAB_COUNT) throw std::out_of_range("shop tab: " + std::to_string(stateIdx));
    Transition(static_cast<ShopTabType>(stateIdx), false);
}

void UITabShopView::Transition(ShopTabType state, bool force) {
    // A tap on the sub-tab already entered ends here. After OnEnter cleared `_curTab`, the same
    // state passes, so it is entered again without `force`.
    if (!force && state == tabState && _curTab.get() != nullptr) return;
    const int index = static_cast<int>(state);
    if (index < 0 || index >= TAB_COUNT) throw std::out_of_range("shop tab: " + std::to_string(index));
    tabState = state;
    if (UI::ActiveToggler* pages = toggler.get()) {
        pages->exclusive(pages->GetElement(index));
        pages->SetToggleChildEx(index, true);
        pages->Apply();  // the toggle was already on: only the chosen look changed
    }
    // The old tab exits before the new one enters. If the new slot holds no tab, `_curTab` stays
    // null and the choice is not remembered.
    if (UI::UIShopTab* old = _curTab.get()) old->OnExit();
    _curTab = nullptr;
    UI::UIShopTab* tab = tabs[static_cast<size_t>(index)].get();
    if (tab == nullptr) return;
    tab->OnEnter(state, Model != nullptr ? Model->worldType : WorldType::Main);
    tab->OnRefresh();
    tab->Relayout();
    _curTab = tab;
    if (!RemembersSubTab()) return;
    if (RuntimeDataManager* runtime = RuntimeDataManager::In()) runtime->shopTabType(state);
}
