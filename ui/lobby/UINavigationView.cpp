/*
 * Passes the navigation's changes on to the tab buttons, the selector group and the menu images.
 * OnEnter dresses the row for a world, and OnRefreshTab then records which index is current.
 * RefreshAllTabNoti and TabTransitionComplete rely on that index, so they must follow the refresh
 * to address the right button.
 */
#include "ui/lobby/UINavigationView.h"

#include <algorithm>

#include "Tessary/Selector/UISelectorGroupMenuTab.h"
#include "platform/ui/Image.h"
#include "ui/lobby/UIBottomTab.h"
#include "ui/lobby/UINavigationModel.h"
#include "ui/toggler/ActiveToggler.h"

UIBottomTab* UINavigationView::Tab(int index) const {
    // The bounds are checked before the cast, because a negative index would become a huge
    // unsigned one.
    return index >= 0 && index < TabCount() ? tabs[static_cast<size_t>(index)].get() : nullptr;
}

void UINavigationView::OnEnter(const UINavigationModel& model) {
    // The world type's number is the index into both sprite lists. Where a list is too short, the
    // image keeps its present sprite.
    const auto world = static_cast<size_t>(model.worldType);
    if (platform::Image* image = imgForeground.get(); image != nullptr && world < foreSprites.size())
        image->sprite(foreSprites[world]);
    if (platform::Image* image = imgBackGround.get(); image != nullptr && world < backSprites.size())
        image->sprite(backSprites[world]);
    Tessary::UI::UISelectorGroupMenuTab* group = toggleGroup.get();
    for (auto& ref : tabs) {
        UIBottomTab* tab = ref.get();
        if (tab == nullptr) continue;
        tab->OnEnter(model.worldType);
        // The row keeps its buttons for its life; a visit after the first finds them already there.
        if (group != nullptr && std::find(group->selectorList.begin(), group->selectorList.end(), tab) ==
                                    group->selectorList.end())
            group->AddSelector(tab);
    }
    // Shows the menu again in case it was switched off during an earlier visit.
    OnMenuTab();
}

void UINavigationView::OnExit() {
    for (auto& ref : tabs)
        if (UIBottomTab* tab = ref.get()) tab->OnExit();
}

// For index 1, button 1 is selected in the group and told true, while the others are told false.
// An index without a button tells all of them false and is still stored. A missing group only
// skips the selection.
void UINavigationView::OnRefreshTab(int index) {
    Tessary::UI::UISelectorGroupMenuTab* group = toggleGroup.get();
    for (int i = 0; i < TabCount(); ++i) {
        UIBottomTab* tab = Tab(i);
        if (tab == nullptr) continue;
        if (i == index && group != nullptr) group->OnSelect(tab);
        tab->OnSelected(i == index);
    }
    curIndex = index;
}

void UINavigationView::RefreshAllTabNoti() {
    // The current tab is left out because its screen is the one being shown.
    for (int i = 0; i < TabCount(); ++i)
        if (UIBottomTab* tab = Tab(i); tab != nullptr && i != curIndex) tab->RefreshNoti();
}

void UINavigationView::OnMenuTab() {
    if (UI::ActiveToggler* menu = menuTabToggler.get()) menu->SetToggle(true);
}

void UINavigationView::OffMenuTab() {
    if (UI::ActiveToggler* menu = menuTabToggler.get()) menu->SetToggle(false);
}

// Only a selector that becomes active is passed to the group; the one being switched off needs no
// call.
void UINavigationView::RefreshTab(Tessary::UI::IUISelector* selector, bool isActive) {
    if (!isActive) return;
    if (Tessary::UI::UISelectorGroupMenuTab* group = toggleGroup.get()) group->OnSelect(selector);
}

void UINavigationView::UnlockContents(UnlockType type) {
    for (auto& ref : tabs)
        if (UIBottomTab* tab = ref.get()) tab->UnlockContents(type);
}

void UINavigationView::RefreshTime() {
    for (auto& ref : tabs)
        if (UIBottomTab* tab = ref.get()) tab->RefreshTime();
}

// Each button learns whether it is the current one: with curIndex 2, button 2 gets true and the
// rest false.
void UINavigationView::TabTransitionComplete() {
    for (int i = 0; i < TabCount(); ++i)
        if (UIBottomTab* tab = Tab(i)) tab->OnTransitionCompleted(i == curIndex);
}
