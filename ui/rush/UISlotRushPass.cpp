#include "ui/rush/UISlotRushPass.h"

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
#include "userdata/Pass.h"
#include "userdata/RushInfo.h"
#include "userdata/RushType.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

int BestLv() {
    const UserData::UserDataCore* core = User::data();
    return core != nullptr ? core->rushInfo()->GetHightLv(RushType::GoldRush) : 0;
}

UserData::LevelPass* Record() {
    UserData::UserDataCore* core = User::data();
    return core != nullptr ? &core->pass()->rushPass : nullptr;
}

constexpr UISlotRushPass::State STATES[] = {UISlotRushPass::State::Complete, UISlotRushPass::State::Recvable,
                                            UISlotRushPass::State::Progress};

}  // namespace

const char* UISlotRushPass::TriggerName(State state) {
    switch (state) {
        case State::Complete:
            return "Complete";
        case State::Recvable:
            return "Recvable";
        case State::Progress:
            return "Progress";
    }
    return "";
}

void UISlotRushPass::OnEnter(const std::string& passKey) {
    _passKey = passKey;
    OnRefresh();
}

void UISlotRushPass::OnRefresh() {
    const auto* row = Tables::LevelPass::Get(_passKey);
    if (row == nullptr) return;
    const int best = BestLv();
    if (platform::Image* icon = imgReward.get()) UI::UISprite::Set(icon, row->reward.GetSprite());
    if (UI::UIText* text = txtGemAmount.get()) text->SetText(row->reward.ToAmount());
    if (UI::UIText* text = txtConditionGuide.get())
        text->SetText(Tessary::StringFormat::Format(StringEx::ToLang("Lo_GoldRushPass_4"), row->require()));
    if (UI::UIText* text = txtProgress.get())
        text->SetText(Tessary::StringFormat::Format("{0}/{1}", best, row->require()));
    if (platform::Slider* slider = sliderProgress.get())
        slider->value(row->require() > 0 ? static_cast<float>(best) / static_cast<float>(row->require()) : 1.0f);
    const State state = GetState();
    if (platform::Animator* animator = anim.get()) {
        // A trigger no transition used would stay set and pull the row back to that look at the next change.
        for (const State other : STATES)
            if (other != state) animator->ResetTrigger(TriggerName(other));
        animator->SetTrigger(TriggerName(state));
    }
}

UISlotRushPass::State UISlotRushPass::GetState() {
    const auto* row = Tables::LevelPass::Get(_passKey);
    const UserData::LevelPass* pass = Record();
    if (pass != nullptr && pass->IsRewardRcved(_passKey)) return State::Complete;
    if (row == nullptr || BestLv() < row->require()) return State::Progress;
    if (UI::UINoti* noti = uiNoti.get()) noti->Toggle(pass != nullptr && pass->hasPass);
    return State::Recvable;
}

void UISlotRushPass::OnBtnReceiveReward() {
    UserData::LevelPass* pass = Record();
    if (pass == nullptr || !pass->hasPass) {
        UITool::Toast(StringEx::ToLang("Lo_Toast_BuyLevelPass"));
        return;
    }
    // A second tap, or one before the level is reached, pays nothing.
    if (GetState() != State::Recvable) return;
    const auto* row = Tables::LevelPass::Get(_passKey);
    if (row == nullptr) return;
    pass->RcvReward(_passKey);
    RewardBox box;
    box.Add(row->reward);
    box.ToUserData(Contents::GoldRushPass);
    Logic_Reward::ShowRewardBox("", box, RewardDisplayType::Page, "", nullptr);
    Tessary::UIStateManager::Send(EventName::UI::ReceivePassReward);
}
