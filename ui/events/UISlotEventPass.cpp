/*
 * Shows one level of the event pass as a row with a normal and a premium reward. Entering looks up
 * the pass row by key and fills both slots; refreshing then marks each slot from the pass rules,
 * using the stored key. A tap on the premium slot opens the purchase popup.
 */
#include "ui/events/UISlotEventPass.h"

#include <stdexcept>

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "platform/engine/WeakRef.h"
#include "rules/EventPass.h"
#include "tables/TableEventPassData.h"
#include "tables/generated/TablesEventPass.h"
#include "ui/events/UIEnhancedTabEventInfoRewardScroller.h"
#include "ui/events/UIPopBuyEventPassParam.h"
#include "ui/events/UISlotEventReward.h"
#include "ui/text/UIText.h"

void UISlotEventPass::OnEnterCellView(const std::any& model) {
    const auto* row = std::any_cast<UIEnhancedTabEventInfoRewardScroller::CellModel>(&model);
    // The pointer form of any_cast gives null for an empty or different type, which becomes the
    // exception here.
    if (row == nullptr) throw std::invalid_argument("UISlotEventPass takes reward-track row models only");
    _passkey = row->passKey;
    _tblPass = Tables::EventPass::Get(_passkey);
    // With an unknown key _tblPass is null, and the premium tap then does nothing.
    if (_tblPass == nullptr) return;
    if (UI::UIText* text = txtNo.get()) text->text(std::to_string(_tblPass->level()));
    if (UISlotEventReward* slot = normal.get()) slot->OnEnter(_tblPass->rInfoNormal(), EventRewardType::Normal, nullptr);
    if (UISlotEventReward* slot = premium.get()) {
        slot->OnEnter(_tblPass->rInfoPremium(), EventRewardType::Premium,
                      [self = platform::WeakRef<UISlotEventPass>(this)] {
                          if (UISlotEventPass* cell = self.get()) cell->OnBtnPremiumRewardSlot();
                      });
    }
}

void UISlotEventPass::OnRefreshCellView() {
    for (const auto& [slot, type] : {std::pair{normal.get(), EventRewardType::Normal},
                                     std::pair{premium.get(), EventRewardType::Premium}}) {
        if (slot == nullptr) continue;
        slot->OnRefresh();
        // Received rewards show as done too.
        slot->Transition(Logic::EventPass::IsComplete(_passkey, type) ? UISlotEventReward::State::Complete
                                                                      : UISlotEventReward::State::UnComplete);
    }
}

void UISlotEventPass::OnBtnPremiumRewardSlot() {
    // Owners of the pass get no offer; others get the one for this row's world type.
    if (Logic::EventPass::HasPass() || _tblPass == nullptr) return;
    Tessary::UIStateManager::Send(EventName::UI::OpenUIPopBuyEventPass,
                                  UIPopBuyEventPassParam::Create(_tblPass->worldType()));
}
