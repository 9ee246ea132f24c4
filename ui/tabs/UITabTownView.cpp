/*
 * Passes the tab's refresh and exit on to its buildings, skipping references that resolve to null;
 * entering the tab only refreshes them.
 */
#include "ui/tabs/UITabTownView.h"

#include "ui/tabs/UITownBuilding.h"

void UITabTownView::OnEnter(const UITabModel* model) {
    UITabView::OnEnter(model);
    OnRefresh();
}

void UITabTownView::OnExit() {
    for (auto& building : buildings)
        if (UITownBuilding* b = building.get()) b->OnExit();
    UITabView::OnExit();
}

void UITabTownView::OnRefresh() {
    for (auto& building : buildings)
        if (UITownBuilding* b = building.get()) b->OnRefresh();
}
