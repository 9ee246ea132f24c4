/*
 * Ties the button's visibility to the level pass unlock and refreshes its dot, both again on a
 * tap.
 */
#include "ui/quick/UILevelPass.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "rules/Logic_Noti.h"
#include "rules/UnlockManager.h"
#include "ui/widget/UINoti.h"

void UILevelPass::Toggle() {
    SetShown(UnlockManager::HasInstance() && UnlockManager::In()->IsUnlock(UnlockType::LevelPass));
}

void UILevelPass::OnRefresh() {
    if (UI::UINoti* dot = noti.get()) dot->Toggle(Logic_Noti::IsLvPassNoti(isNew));
    Toggle();
}

void UILevelPass::OnBtnLvPass() {
    // Has to precede OnRefresh, which passes the flag on to the dot's rule.
    isNew = false;
    OnRefresh();
    Tessary::UIStateManager::Send(EventName::UI::OpenUIPopLvPass);
}
