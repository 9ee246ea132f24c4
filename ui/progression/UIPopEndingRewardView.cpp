/*
 * Shows the ending gems and pays them out once per world. The received mark in the player's
 * PlayInfo drives both the button's look and the check at the click. A successful click marks the
 * world, grants the gems, opens the reward page and closes this popup, in that order.
 */
#include "ui/progression/UIPopEndingRewardView.h"

#include <string>

#include "Tessary/State/UIStateManager.h"
#include "kinds/Contents.h"
#include "rules/RewardBox.h"
#include "tables/Define.h"
#include "rules/UIPopRewardPageParam.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "userdata/PlayInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

// Returns a copy, empty when there is no model or param.
std::string EndingRewardViewWorldKeyOf(const UIPopEndingRewardModel* model) {
    const UIPopEndingRewardParam* param = model != nullptr ? model->Param() : nullptr;
    return param != nullptr ? param->worldKey : std::string();
}

// Null while no user data is loaded.
UserData::PlayInfo* Play() {
    UserData::UserDataCore* core = User::data();
    return core != nullptr ? core->playInfo().get() : nullptr;
}

// Missing play info counts as received: the button turns grey and nothing is granted that could
// not be recorded.
bool IsReceived(const std::string& worldKey) {
    const UserData::PlayInfo* play = Play();
    return play == nullptr || play->IsReceivedEndingReward(worldKey);
}

}  // namespace

// The cast drops any fraction of the table's number.
int UIPopEndingRewardView::RewardGem() { return static_cast<int>(Tables::Define::GetNumber("ENDING_REWARD_GEM")); }

void UIPopEndingRewardView::OnEnter(UIPopEndingRewardModel* model) {
    UIPopupViewT::OnEnter(model);
    OnRefresh();
}

void UIPopEndingRewardView::OnRefresh() {
    if (txtValue != nullptr) txtValue->SetText(std::to_string(RewardGem()));
    if (UI::ActiveToggler* look = grayToggler.get()) look->SetToggle(!IsReceived(EndingRewardViewWorldKeyOf(Model)));
}

void UIPopEndingRewardView::OnBtnReciveReward() {
    const std::string key = EndingRewardViewWorldKeyOf(Model);
    if (IsReceived(key)) return;
    // Play() needs no null check here, because IsReceived() has already returned true for a
    // missing one. Marking first also makes a further press stop at the check above.
    Play()->ReceiveEndingReward(key);
    RewardBox box;
    box.Add(REWARD_KEY, Tessary::BigNum(static_cast<double>(RewardGem())));
    // The grant saves the record, the received mark with it.
    box.ToUserData(Contents::Ending);
    // The gems are already in the user data at this point; the page gets the same box that was
    // granted.
    Tessary::UIStateManager::Send("OpenUIRewardPage", UIPopRewardPageParam::Create(box, nullptr));
    OnCloseSelf();
}
