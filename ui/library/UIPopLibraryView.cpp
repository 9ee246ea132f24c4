/*
 * Switches the library popup between its two pages and keeps the model's curTab on the page that
 * has been entered. Opening and tab taps both go through Transition, which exits the old page
 * before it enters the new one. OnRefresh then reaches only the page in curTab, and OnLeave exits
 * it.
 */
#include "ui/library/UIPopLibraryView.h"

#include <stdexcept>
#include <string>

#include "ui/library/UITabLibrary.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/widget/UINoti.h"
#include "userdata/PlayInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

void UIPopLibraryView::OnEnter(UIPopLibraryModel* model) {
    UIPopupViewT::OnEnter(model);
    // Cleared before the refresh below, so that a page left from an earlier showing is not
    // refreshed; Transition sets it again.
    if (model != nullptr) model->curTab = nullptr;
    OnRefresh();
}

void UIPopLibraryView::OnRefresh() {
    const UserData::UserDataCore* core = User::data();
    const UserData::PlayInfo* play = core != nullptr ? core->playInfo().get() : nullptr;
    if (UI::UINoti* dot = notiProudct.get()) dot->Toggle(play != nullptr && play->HasRcvableNewProductReward());
    if (UITabLibrary* tab = Model != nullptr ? Model->curTab.get() : nullptr) tab->OnRefresh();
}

void UIPopLibraryView::OnLeave() {
    if (Model == nullptr) return;
    if (UITabLibrary* tab = Model->curTab.get()) tab->OnExit();
    Model->curTab = nullptr;
}

void UIPopLibraryView::Transition(LibraryTabType state, bool force) {
    if (Model == nullptr) return;
    const int index = static_cast<int>(state);
    if (index < 0 || index >= TAB_COUNT) throw std::out_of_range("library tab: " + std::to_string(index));
    // A tap on the open tab changes nothing.
    if (!force && state == Model->tabState) return;
    Model->tabState = state;
    if (UITabLibrary* old = Model->curTab.get()) old->OnExit();
    // Cleared before the new page is looked up, so a missing page leaves curTab null and not on
    // the one just exited.
    Model->curTab = nullptr;
    if (UI::ActiveToggler* pages = toggler.get()) {
        pages->exclusive(pages->GetElement(index));
        pages->_toggle = true;
        pages->SetToggleChildEx(index, true);
        pages->Apply();
    }
    if (UITabLibrary* tab = tabs[static_cast<size_t>(index)].get()) {
        tab->OnEnter();
        // Entering builds the page's rows; the refresh after it fills in texts that entering
        // leaves out, such as the chapter names.
        tab->OnRefresh();
        Model->curTab = tab;
    }
    if (RuntimeDataManager* runtime = RuntimeDataManager::In()) runtime->libraryTabType(state);
}

void UIPopLibraryView::OnTapBtnClick(int idx) {
    if (idx < 0 || idx >= TAB_COUNT) throw std::out_of_range("library tab: " + std::to_string(idx));
    Transition(static_cast<LibraryTabType>(idx), false);
}
