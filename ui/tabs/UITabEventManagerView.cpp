/*
 * Fills the event world's manager screen: ManagerTabCount writes the title and count, and the
 * sorting handler runs the list, both for the world that World() returns. The category is set to
 * Manager on each entry.
 */
#include "ui/tabs/UITabEventManagerView.h"

#include "ui/tabs/ManagerTabSortingHandler.h"
#include "ui/widget/ManagerTabCount.h"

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

// Writes the texts, then enters the handler again with the current world and category, whereas
// OnScrollViewRefresh only calls OnRefreshTab.
void UITabEventManagerView::Refresh() {
    ManagerRefresh();
    if (ManagerTabSortingHandler* handler = mansTabSortingHandler.get()) handler->OnEnter(World(), category);
}

void UITabEventManagerView::ManagerRefresh() { UI::ManagerTabCount::Write(txtTitle, txtCount, World()); }

void UITabEventManagerView::OnScrollViewRefresh() {
    if (ManagerTabSortingHandler* handler = mansTabSortingHandler.get()) handler->OnRefreshTab();
}
