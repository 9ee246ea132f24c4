/*
 * Fills the reward slot from the parameter's key and amount as the popup opens, and on closing
 * tells the slot to receive its reward before the base close runs.
 */
#include "ui/progression/UIPopNewWorldRewardView.h"

#include "ui/progression/UISlotWorldReward.h"

void UIPopNewWorldRewardView::OnEnter(UIPopNewWorldRewardModel* model) {
    UIPopupViewT::OnEnter(model);
    const UIPopNewWorldRewardParam* param = model != nullptr ? model->Param() : nullptr;
    if (UISlotWorldReward* slot = slotReward.get(); slot != nullptr && param != nullptr)
        slot->OnRefresh(RewardInfo(param->rewardKey, param->amount));
}

void UIPopNewWorldRewardView::OnClose() {
    if (UISlotWorldReward* slot = slotReward.get()) slot->OnReceiveReward();
    UIPopupViewT::OnClose();
}
