/*
 * Shows the reward of the next pass level, with background and icon chosen by whether the pass is
 * owned. OnEnter() must come first, since it stores the world that the table lookups use. On a
 * level-up OnLvUP() only starts the animation; the picture changes when the animation calls back
 * into OnRefresh().
 */
#include "ui/events/UIMilestoneReward.h"

#include "platform/engine/MessageRegistry.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteManifest.h"
#include "platform/ui/Image.h"
#include "rules/EventPass.h"
#include "tables/EventPass.h"
#include "tables/TableEventPassData.h"
#include "ui/UISprite.h"
#include "userdata/EventPass.h"
#include "userdata/Pass.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

int UIMilestoneRewardPassLv() {
    const UserData::UserDataCore* core = User::data();
    return core != nullptr ? core->pass()->eventPass.lv : 0;
}

}  // namespace

void UIMilestoneReward::RegisterMessages() {
    platform::MessageRegistry::Register<UIMilestoneReward>(
        "OnAnimChangeReward", [](UIMilestoneReward& r, const std::any&) { r.OnAnimChangeReward(); });
}

void UIMilestoneReward::OnEnter(WorldType wType) {
    _wType = wType;
    // At the top level there is no level-up left to play, so the animator goes to its idle look
    // for that case.
    if (Tables::EventPass::IsMax(_wType, UIMilestoneRewardPassLv())) Trigger(State::MaxLvIdle);
    OnRefresh();
}

EventRewardType UIMilestoneReward::GetRewardType() const {
    return Logic::EventPass::HasPass() ? EventRewardType::Premium : EventRewardType::Normal;
}

void UIMilestoneReward::OnRefresh() {
    const EventRewardType track = GetRewardType();
    const auto index = static_cast<std::size_t>(track);
    // A track without a background path keeps the present sprite.
    if (imgBg && index < bgs.size()) imgBg->sprite(platform::SpriteManifest::LoadSprite(bgs[index]));
    // The row at position lv is the next level's (the last row once every level is reached).
    const auto* row = Tables::EventPass::Get(_wType, UIMilestoneRewardPassLv());
    if (row == nullptr) return;
    UI::UISprite::Set(imgIcon.get(), (track == EventRewardType::Premium ? row->rInfoPremium() : row->rInfoNormal()).GetSprite());
}

// Needs the user's level to be raised already, because that level decides between the ordinary and
// the last level-up.
void UIMilestoneReward::OnLvUP() {
    Trigger(Tables::EventPass::IsMax(_wType, UIMilestoneRewardPassLv()) ? State::MaxLvUp : State::LvUp);
}

void UIMilestoneReward::Trigger(State state) {
    // Indexed by State, so the names must keep the enum's order.
    static constexpr const char* NAMES[] = {"LvUp", "MaxLvUp", "MaxLvIdle"};
    if (platform::Animator* animator = anim.get()) animator->SetTrigger(NAMES[static_cast<int>(state)]);
}
