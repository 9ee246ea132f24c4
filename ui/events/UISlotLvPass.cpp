#include "ui/events/UISlotLvPass.h"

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
#include "ui/UITool.h"
#include "ui/text/UIText.h"
#include "ui/widget/UINoti.h"
#include "userdata/LevelPass.h"
#include "userdata/Pass.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/UserInfo.h"

namespace {

int PlayerLv() {
    const UserData::UserDataCore* core = User::data();
    return core != nullptr ? core->userInfo()->lv : 0;
}

UserData::LevelPass* Record() {
    UserData::UserDataCore* core = User::data();
    return core != nullptr ? &core->pass()->levelPass : nullptr;
}

}  // namespace

const char* UISlotLvPass::TriggerName(State state) {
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

void UISlotLvPass::OnEnter(const std::string& passKey) {
    _passKey = passKey;
    OnRefresh();
}

void UISlotLvPass::OnRefresh() {
    const auto* row = Tables::LevelPass::Get(_passKey);
    if (row == nullptr) return;
    const int lv = PlayerLv();
    if (UI::UIText* text = txtGemAmount.get()) text->text(row->reward.ToAmount());
    if (UI::UIText* text = txtConditionGuide.get())
        text->text(Tessary::StringFormat::Format(StringEx::ToLang("Lo_LevelPass_3"), row->require()));
    if (UI::UIText* text = txtProgress.get()) text->text(Tessary::StringFormat::Format("{0}/{1}", lv, row->require()));
    if (platform::Slider* slider = sliderProgress.get())
        slider->value(row->require() > 0 ? static_cast<float>(lv) / static_cast<float>(row->require()) : 1.0f);
    const State state = GetState();
    if (platform::Animator* animator = anim.get()) animator->SetTrigger(TriggerName(state));
}

UISlotLvPass::State UISlotLvPass::GetState() {
    const auto* row = Tables::LevelPass::Get(_passKey);
    const UserData::LevelPass* pass = Record();
    if (pass != nullptr && pass->IsRewardRcved(_passKey)) return State::Complete;
    if (row == nullptr || PlayerLv() < row->require()) return State::Progress;
    if (UI::UINoti* noti = uiNoti.get()) noti->Toggle(pass != nullptr && pass->hasPass);
    return State::Recvable;
}

void UISlotLvPass::OnBtnReceiveReward() {
    UserData::LevelPass* pass = Record();
    if (pass == nullptr || !pass->hasPass) {
        UITool::Toast(StringEx::ToLang("Lo_Toast_BuyLevelPass"));
        return;
    }
    // A second tap, or a tap before the level, pays nothing: the row is only receivable once, when reached.
    if (GetState() != State::Recvable) return;
    const auto* row = Tables::LevelPass::Get(_passKey);
    if (row == nullptr) return;
    pass->RcvReward(_passKey);
    RewardBox box;
    box.Add(row->reward);
    box.ToUserData(Contents::LevelPass);
    Logic_Reward::ShowRewardBox("", box, RewardDisplayType::Page, "", nullptr);
    Tessary::UIStateManager::Send(EventName::UI::ReceivePassReward);
}
