/*
 * Drives one reward row of a pass from its table row, the level reached and the pass record.
 * OnEnter stores the key that later calls look up, so it has to come first. GetState decides the
 * row's look for OnRefresh and also guards the receive button. Receiving marks the record, pays
 * the reward, shows it and then announces it by an event.
 */
#include "ui/widget/UISlotLevelPass.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "platform/render/Animator.h"
#include "platform/ui/Slider.h"
#include "rules/Logic_Reward.h"
#include "rules/RewardBox.h"
#include "tables/RewardDisplayType.h"
#include "tables/TableLevelPassData.h"
#include "tables/generated/TablesLevelPass.h"
#include "ui/UISprite.h"
#include "ui/UITool.h"
#include "ui/text/UIText.h"
#include "ui/widget/UINoti.h"
#include "userdata/LevelPass.h"

namespace {

// Has to list each State value: OnRefresh clears the triggers found here, so a state left out
// would keep its old trigger.
constexpr UISlotLevelPass::State STATES[] = {UISlotLevelPass::State::Complete, UISlotLevelPass::State::Recvable,
                                             UISlotLevelPass::State::Progress};

}  // namespace

const char* UISlotLevelPass::TriggerName(State state) {
    switch (state) {
        case State::Complete:
            return "Complete";
        case State::Recvable:
            return "Recvable";
        case State::Progress:
            return "Progress";
    }
    // Reached only for a value outside the enum.
    return "";
}

// The key is stored before the refresh because the table and record lookups both use it.
void UISlotLevelPass::OnEnter(const std::string& passKey) {
    _passKey = passKey;
    OnRefresh();
}

void UISlotLevelPass::OnRefresh() {
    const auto* row = Tables::LevelPass::Get(_passKey);
    if (row == nullptr) return;
    const int lv = ReachedLv();
    if (platform::Image* icon = imgReward.get()) UI::UISprite::Set(icon, row->reward.GetSprite());
    if (UI::UIText* text = txtGemAmount.get()) text->SetText(row->reward.ToAmount());
    if (UI::UIText* text = txtConditionGuide.get())
        text->SetText(Tessary::StringFormat::Format(StringEx::ToLang(ConditionKey()), row->require()));
    if (UI::UIText* text = txtProgress.get())
        text->SetText(Tessary::StringFormat::Format("{0}/{1}", lv, row->require()));
    // At level 3 of 10 the slider gets 0.3. A requirement of 0 or less counts as full, which also
    // avoids dividing by zero.
    if (platform::Slider* slider = sliderProgress.get())
        slider->value(row->require() > 0 ? static_cast<float>(lv) / static_cast<float>(row->require()) : 1.0f);
    const State state = GetState();
    if (platform::Animator* animator = anim.get()) {
        // A trigger no transition used would stay set and pull the row back to that look at the next change.
        for (const State other : STATES)
            if (other != state) animator->ResetTrigger(TriggerName(other));
        animator->SetTrigger(TriggerName(state));
    }
}

// A received reward wins over the level check, so the row stays Complete even if its table row is
// gone. Otherwise a missing table row counts as Progress. With a requirement of 10, level 9 is
// Progress and level 10 is Recvable. The call is not a pure query: on the Recvable path it also
// sets the notification dot, which lights only if the pass is owned.
UISlotLevelPass::State UISlotLevelPass::GetState() {
    const auto* row = Tables::LevelPass::Get(_passKey);
    const UserData::LevelPass* pass = Record();
    if (pass != nullptr && pass->IsRewardRcved(_passKey)) return State::Complete;
    if (row == nullptr || ReachedLv() < row->require()) return State::Progress;
    if (UI::UINoti* noti = uiNoti.get()) noti->Toggle(pass != nullptr && pass->hasPass);
    return State::Recvable;
}

void UISlotLevelPass::OnBtnReceiveReward() {
    UserData::LevelPass* pass = Record();
    // Ownership is checked before the state, so a player without the pass gets the purchase hint
    // even on a row whose level is not reached.
    if (pass == nullptr || !pass->hasPass) {
        UITool::Toast(StringEx::ToLang("Lo_Toast_BuyLevelPass"));
        return;
    }
    // A second tap, or one before the level is reached, pays nothing: a row is receivable once, when reached.
    if (GetState() != State::Recvable) return;
    const auto* row = Tables::LevelPass::Get(_passKey);
    if (row == nullptr) return;
    // The record is marked before the payout, and GetState consults that same record on the next
    // tap.
    pass->RcvReward(_passKey);
    RewardBox box;
    box.Add(row->reward);
    box.ToUserData(RewardSource());
    Logic_Reward::ShowRewardBox("", box, RewardDisplayType::Page, "", nullptr);
    Tessary::UIStateManager::Send(EventName::UI::ReceivePassReward);
}
