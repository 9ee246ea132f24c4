/*
 * Answers the event screens' questions and pays their rewards by combining table rows with the
 * player's records, read afresh on each call. The receivable checks build on one another:
 * IsComplete and IsReceived feed IsRcvableWithoutPass, IsRcvable adds the premium condition, and
 * the reward list and the pass payout both go through IsRcvable, so they agree on what is due.
 * Both payouts mark a reward received before granting the box. At the event's end, pass rewards
 * come first and the rank reward after them.
 */
#include "rules/EventPass.h"

#include <string>

#include "Tessary/Event/EventName.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/State/UIStateManager.h"
#include "rules/Logic_Reward.h"
#include "rules/RewardBox.h"
#include "tables/EventPass.h"
#include "tables/RankReward.h"
#include "tables/RewardDisplayType.h"
#include "tables/TableEventPassData.h"
#include "tables/TableRankRewardData.h"
#include "tables/generated/TablesEventPass.h"
#include "userdata/EventPass.h"
#include "userdata/Pass.h"
#include "userdata/RewardEtc.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace Logic {
namespace {

// Null stands both for no open records and for records without a pass part; callers turn it into
// Locked, false or an empty result instead of failing.
UserData::EventPass* Record() {
    UserData::UserDataCore* core = User::data();
    return core != nullptr && core->pass() ? &core->pass()->eventPass : nullptr;
}

void ShowPage(const RewardBox& box, EventPass::Callback onComplete) {
    Logic_Reward::ShowRewardBox("", box, RewardDisplayType::Page, "", std::move(onComplete));
}

}  // namespace

PassState EventPass::GetState() {
    UserData::EventPass* pass = Record();
    return pass != nullptr ? pass->GetState() : PassState::Locked;
}

// Ownership is read from the perks, not from the pass record, so it can be true while Record gives
// null.
bool EventPass::HasPass() {
    UserData::UserDataCore* core = User::data();
    return core != nullptr && core->rewardEtc() && core->rewardEtc()->HasEventPass();
}

bool EventPass::IsPassBuyable() {
    if (HasPass()) return false;
    const PassState state = GetState();
    return state == PassState::Rewardable || state == PassState::Opened;
}

// With a row at level 5, a pass at lv 5 has completed it and one at lv 4 has not; an unknown key
// is never complete.
bool EventPass::IsComplete(const std::string& passKey, EventRewardType) {
    const UserData::EventPass* pass = Record();
    const auto* row = Tables::EventPass::Get(passKey);
    return pass != nullptr && row != nullptr && pass->lv >= row->level();
}

bool EventPass::IsReceived(const std::string& passKey, EventRewardType type) {
    const UserData::EventPass* pass = Record();
    return pass != nullptr && pass->IsRewardRcved(passKey, type);
}

bool EventPass::IsRcvableWithoutPass(const std::string& passKey, EventRewardType type) {
    return IsComplete(passKey, type) && !IsReceived(passKey, type);
}

// An unowned pass holds back the premium track alone: at a reached, unclaimed row, a player
// without it can take Normal but not Premium.
bool EventPass::IsRcvable(const std::string& passKey, EventRewardType type) {
    return IsRcvableWithoutPass(passKey, type) && (type != EventRewardType::Premium || HasPass());
}

bool EventPass::HasRcvablePassReward(WorldType wType) {
    for (const auto* row : Tables::EventPass::GetList(wType)) {
        if (IsRcvable(row->Key(), EventRewardType::Normal) || IsRcvable(row->Key(), EventRewardType::Premium))
            return true;
    }
    return false;
}

std::vector<RewardInfo> EventPass::GetRcvableRewards(WorldType wType) {
    std::vector<RewardInfo> out;
    for (const auto* row : Tables::EventPass::GetList(wType)) {
        for (const EventRewardType type : {EventRewardType::Normal, EventRewardType::Premium}) {
            if (IsRcvable(row->Key(), type)) out.push_back(row->GetRewardInfo(type));
        }
    }
    return out;
}

void EventPass::ReceiveAllPassRewards(WorldType wType, Callback onComplete) {
    RewardBox box;
    UserData::EventPass* pass = Record();
    for (const auto* row : Tables::EventPass::GetList(wType)) {
        for (const EventRewardType type : {EventRewardType::Normal, EventRewardType::Premium}) {
            if (pass == nullptr || !IsRcvable(row->Key(), type)) continue;
            // The mark goes first: a refused mark means the reward was paid already.
            if (!pass->RcvReward(row->Key(), type)) continue;
            box.Add(row->GetRewardInfo(type));
        }
    }
    box.ToUserData(Contents::EventPass);
    ShowPage(box, std::move(onComplete));
}

int EventPass::GetMyRank(WorldType wType) {
    const UserData::EventPass* pass = Record();
    return Tables::RankReward::GetMyRank(wType, pass != nullptr ? pass->exp : Tessary::BigNum());
}

std::string EventPass::GetMyRankString(WorldType wType) {
    const int rank = GetMyRank(wType);
    return rank == -1 ? std::string("-") : std::to_string(rank);
}

bool EventPass::HasRcvableRankReward(WorldType wType) {
    const UserData::EventPass* pass = Record();
    return pass != nullptr && !pass->rcvedRankReward && GetMyRank(wType) != -1;
}

void EventPass::ReceiveRankRewards(WorldType wType, Callback onComplete) {
    UserData::EventPass* pass = Record();
    // Neither this exit nor the unranked one below runs onComplete or opens a popup, so callers
    // must not wait on the callback.
    if (pass == nullptr || pass->rcvedRankReward) return;
    const int rank = GetMyRank(wType);
    if (rank == -1) {
        LogEx::W(Log::GD, "an unranked player has no rank reward");
        return;
    }
    const auto* row = Tables::RankReward::GetMyRankData(wType, rank);
    // Marked before the grant saves, so that a stop between the two cannot pay the bracket again; a rank
    // without a bracket pays nothing and still counts as received, so that the event can end.
    pass->ReceiveRankReward();
    RewardBox box;
    if (row == nullptr) {
        LogEx::E(Log::GD, "no rank reward bracket holds rank " + std::to_string(rank) + "; nothing is paid");
    } else {
        box.Add(row->rInfoNormal);
        box.Add(row->rInfoPremium);
    }
    box.ToUserData(Contents::EventPass);
    // The popup can outlive this call, so the action carries its own copy of the box and takes
    // over the callback. ShowPage is given a copy of that callback, which keeps the action usable
    // if it is run again. The rewards were granted above, before the popup opens.
    Callback onBtnReceive = [box, onComplete = std::move(onComplete)]() mutable { ShowPage(box, onComplete); };
    Tessary::UIStateManager::Send(EventName::UI::OpenUIPopEventRankResult, rank, std::move(onBtnReceive));
}

bool EventPass::HasRcvableEventEndReward(WorldType wType) {
    return HasRcvableRankReward(wType) || HasRcvablePassReward(wType);
}

void EventPass::OnBtnReceiveEvendEndReward(WorldType wType) {
    // Mid-event the button would pay a partial ranking; it is only shown while Rewardable.
    if (GetState() != PassState::Rewardable) return;
    // While pass rewards are due, a press only opens the result popup; the rank reward waits for a
    // press that finds none left.
    if (HasRcvablePassReward(wType)) {
        Tessary::UIStateManager::Send(EventName::UI::OpenUIPopEventResult, wType);
        return;
    }
    if (InfoPopupType().IsValid()) Tessary::UIStateManager::Send(EventName::ClosePopupSelf, InfoPopupType());
    if (HasRcvableRankReward(wType)) ReceiveRankRewards(wType, [] {});
}

// The static is returned by reference, so the registration can assign it and later calls see that
// value.
platform::Type& EventPass::InfoPopupType() {
    static platform::Type type;
    return type;
}

}  // namespace Logic
