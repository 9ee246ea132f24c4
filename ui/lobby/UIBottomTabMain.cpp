/*
 * Runs the base tab's handling first where it is called, then passes the same lifecycle, selection
 * and unlock calls on to the booster gauge. With an empty gauge reference, the tab simply works
 * without it.
 */
#include "ui/lobby/UIBottomTabMain.h"

#include "ui/lobby/UITabBooster.h"

void UIBottomTabMain::OnEnter(WorldType type) {
    UIBottomTab::OnEnter(type);
    if (UITabBooster* gauge = booster.get()) gauge->OnEnter(type);
}

void UIBottomTabMain::OnExit() {
    UIBottomTab::OnExit();
    if (UITabBooster* gauge = booster.get()) gauge->OnExit();
}

void UIBottomTabMain::OnSelected(bool isSelect) {
    UIBottomTab::OnSelected(isSelect);
    if (UITabBooster* gauge = booster.get()) gauge->OnSelected(isSelect);
}

void UIBottomTabMain::OnTransitionCompleted(bool isSelect) {
    if (UITabBooster* gauge = booster.get()) gauge->OnTransitionCompleted(isSelect);
}

void UIBottomTabMain::UnlockContents(UnlockType type) {
    UIBottomTab::UnlockContents(type);
    // Other unlock types stop at the base tab.
    if (type == UnlockType::Booster)
        if (UITabBooster* gauge = booster.get()) gauge->UnlockBooster();
}
