/*
 * Runs the tabs of the event info popup, with at most one open at a time, kept in the model's
 * curTab. OnEnter sets up the header and opens the first tab through Transition, which the tab
 * buttons use too. Refreshes and language changes are passed on to the open tab.
 */
#include "ui/events/UIPopEventInfoView.h"

#include "ui/events/UIEventInfoTabView.h"
#include "ui/events/UIEventTopBar.h"
#include "ui/events/UITabEventInfo.h"
#include "ui/toggler/Toggler.h"

WorldType UIPopEventInfoView::worldType() const {
    const UIPopEventInfoParam* param = Model != nullptr ? Model->Param() : nullptr;
    return param != nullptr ? param->worldType : WorldType::Main;
}

void UIPopEventInfoView::OnEnter(UIPopEventInfoModel* model) {
    UIPopupViewT::OnEnter(model);
    // Cleared before OnRefresh, which would otherwise redraw a tab left from an earlier opening.
    model->curTab = nullptr;
    OnRefresh();
    if (UIEventTopBar* bar = topBar.get()) {
        bar->_worldType = worldType();
        bar->OnRefresh();
    }
    if (UIEventInfoTabView* looks = tabView.get()) looks->SetWorldType(worldType());
    const UIPopEventInfoParam* param = model->Param();
    Transition(param != nullptr ? param->tabType : EventInfoTabType::Reward, true);
}

void UIPopEventInfoView::OnExit() {
    if (Model != nullptr && Model->curTab != nullptr) {
        Model->curTab->OnExit();
        Model->curTab = nullptr;
    }
    UIPopupViewT::OnExit();
}

void UIPopEventInfoView::OnRefresh() {
    if (Model != nullptr && Model->curTab != nullptr) Model->curTab->OnRefresh();
}

void UIPopEventInfoView::OnRefreshLeftTime() {
    if (UIEventTopBar* bar = topBar.get()) bar->OnRefreshLeftTime();
}

void UIPopEventInfoView::OnChangeLanguage() {
    if (UIEventTopBar* bar = topBar.get()) bar->OnRefresh();
    if (Model != nullptr && Model->curTab != nullptr) Model->curTab->OnChangeLanguage();
}

void UIPopEventInfoView::Transition(EventInfoTabType state, bool force) {
    if (Model == nullptr) return;
    // The curTab test matters after a tab was not found: the state already matches then, but a new
    // tap may still try to open it.
    if (!force && Model->curTab != nullptr && Model->tabState == state) return;
    const auto index = static_cast<std::size_t>(state);
    Model->tabState = state;
    if (Model->curTab != nullptr) Model->curTab->OnExit();
    // Stays empty when the new tab is missing, so that no later call reaches the tab just closed.
    Model->curTab = nullptr;
    if (UI::Toggler* group = toggler.get()) {
        group->_toggle = true;
        // A tab without a child toggler gives an empty reference instead of a read past the list.
        group->_exclusiveChild = index < group->_child.size() ? group->_child[index] : platform::WeakRef<UI::Toggler>();
        group->Apply();
    }
    UITabEventInfo* tab = index < tabs.size() ? tabs[index].get() : nullptr;
    if (tab == nullptr) return;
    tab->OnEnter(worldType());
    tab->OnRefresh();
    Model->curTab = tab;
}
