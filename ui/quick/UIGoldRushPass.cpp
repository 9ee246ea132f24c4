/*
 * Ties the button's visibility to the gold rush unlock and its dot to a notification rule that
 * also takes isNew.
 */
#include "ui/quick/UIGoldRushPass.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "rules/Logic_Noti.h"
#include "rules/UnlockManager.h"
#include "ui/widget/UINoti.h"

void UIGoldRushPass::Toggle() {
    SetShown(UnlockManager::HasInstance() && UnlockManager::In()->IsUnlock(UnlockType::GoldRush));
}

void UIGoldRushPass::OnRefresh() {
    if (UI::UINoti* dot = noti.get()) dot->Toggle(Logic_Noti::IsGoldRushPassNoti(isNew));
    Toggle();
}

void UIGoldRushPass::OnBtnGoldRushPass() {
    // Cleared before the refresh, so the dot is worked out again without it.
    isNew = false;
    OnRefresh();
    Tessary::UIStateManager::Send(EventName::UI::OpenUIPopRushPass);
}
