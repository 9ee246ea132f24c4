#include "ui/tabs/UITabEventManagerView.h"

#include "Tessary/Text/StringEx.h"
#include "tables/Managers.h"
#include "ui/tabs/ManagerTabSortingHandler.h"
#include "ui/text/UIText.h"
#include "userdata/ManagerInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

void UITabEventManagerView::OnEnter(const UITabModel* model) {
    UITabView::OnEnter(model);
    category = ManagerTabCategory::Manager;
    ManagerTabSortingHandler* handler = mansTabSortingHandler.get();
    if (handler != nullptr) handler->OnEnter(World(), category);
    ManagerRefresh();
    if (handler != nullptr) handler->OnEnter(World(), category);
}

void UITabEventManagerView::OnExit() {
    if (ManagerTabSortingHandler* handler = mansTabSortingHandler.get()) handler->OnExit();
    UITabView::OnExit();
}

void UITabEventManagerView::Refresh() {
    ManagerRefresh();
    if (ManagerTabSortingHandler* handler = mansTabSortingHandler.get()) handler->OnEnter(World(), category);
}

void UITabEventManagerView::ManagerRefresh() {
    UserData::UserDataCore* data = User::data();
    const auto managers = data != nullptr ? data->manInfo() : nullptr;
    const size_t owned = managers ? managers->GetManagers(World()).size() : 0;
    const size_t all = Tables::Managers::GetManagers(World()).size();
    if (UI::UIText* t = txtTitle.get()) t->SetText(StringEx::ToLang("Lo_Tabs_2"));
    if (UI::UIText* t = txtCount.get()) t->SetFormat("{0} / {1}", owned, all);
}

void UITabEventManagerView::OnScrollViewRefresh() {
    if (ManagerTabSortingHandler* handler = mansTabSortingHandler.get()) handler->OnRefreshTab();
}
