/*
 * Drives the production cycle and pays out offline time. Process moves Idle to Processing, where
 * Produce gathers frame time until the delay is reached and stacks one profit. The cycle then
 * returns to Idle or waits for the reward to be taken, depending on IsAuto. Live and offline
 * production both end in StackReward, which records the amount and announces it under the reward
 * key fixed in OnEnter.
 */
#include "world/PachinkoFactoryModel.h"

#include <algorithm>
#include <stdexcept>

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "Tessary/Log/LogEx.h"
#include "core/time/TimeMan.h"
#include "platform/engine/Time.h"
#include "rules/RewardInfo.h"
#include "userdata/FactoryInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"
#include "rules/IOfflineTime.h"
#include "world/WorldNeighbours.h"

void PachinkoFactoryModel::OnEnter() {
    _rewardKey = GetRewardKey();
    // A zero amount adds no profit but sends the stack event, under the key just set.
    StackReward(Tessary::BigNum(0));
}

Tessary::BigNum PachinkoFactoryModel::GetMainStat() const { return GetStatBig(STAT::F_PachinkoAssetProfit); }
float PachinkoFactoryModel::GetSubStat() const { return GetStatFloat(STAT::F_PachinkoAssetDelay); }

std::string PachinkoFactoryModel::GetRewardKey() {
    UserData::UserDataCore* core = User::data();
    const auto world = core != nullptr ? core->world() : nullptr;
    const std::optional<WorldType> type = world ? world->GetCurEventWorldType() : std::nullopt;
    if (!type) return {};
    switch (*type) {
        case WorldType::GoldMine: return REWARD_PICKAXE;
        case WorldType::Galaxy: return REWARD_CUBE;
        case WorldType::DiamondMine: return REWARD_DRILL;
        default: return {};
    }
}

void PachinkoFactoryModel::StackReward(const Tessary::BigNum& amount) {
    const RewardInfo reward = RewardInfo::New(_rewardKey, amount);
    UserData::UserDataCore* core = User::data();
    // Without player data nothing is recorded, yet the event below is still sent.
    if (core != nullptr && core->facInfo()) core->facInfo()->StackReward(key(), reward);
    Tessary::EventStateManager::Send(EventName::World::OnStackFactoryReward, key(), reward);
}

void PachinkoFactoryModel::Process() {
    switch (_state) {
        // Idle lasts one call: time is first counted on the next Process.
        case PachinkoState::Idle: OnTransition(PachinkoState::Processing); break;
        case PachinkoState::Processing: Produce(); break;
        case PachinkoState::WaitTakeReward: break;
        default: throw std::out_of_range("state");
    }
}

bool PachinkoFactoryModel::DelayUsable(float delay) {
    if (delay > 0.0f) return true;
    if (!delayReported_) {
        delayReported_ = true;
        LogEx::E(Log::Pachinko, "{0}: pachinko delay {1} produces nothing", key(), delay);
    }
    return false;
}

void PachinkoFactoryModel::Produce() {
    const float delay = GetSubStat();
    if (!DelayUsable(delay)) return;
    _produceTick += platform::Time::deltaTime();
    // A cycle pays one profit however long the frame was: with a delay of 0.5 s, a frame of 1.2 s
    // still stacks once, and the excess is dropped when Idle zeroes the tick.
    if (_produceTick < delay) return;
    StackReward(GetMainStat());
    // WaitTakeReward leaves the tick at its full value, so the view's bar stays filled until the
    // reward is taken.
    OnTransition(IsAuto() ? PachinkoState::Idle : PachinkoState::WaitTakeReward);
}

void PachinkoFactoryModel::OnTransition(PachinkoState next) {
    if (next == _state) return;
    switch (next) {
        case PachinkoState::Idle: _produceTick = 0.0f; break;
        case PachinkoState::Processing:
        case PachinkoState::WaitTakeReward: break;
        // Thrown before the assignment below, so a bad value leaves the state as it was.
        default: throw std::out_of_range("state");
    }
    _state = next;
}

void PachinkoFactoryModel::OnTakeReward() {
    // A reward taken in the middle of a cycle does not reset the tick.
    if (_state == PachinkoState::WaitTakeReward) OnTransition(PachinkoState::Idle);
}

void PachinkoFactoryModel::OnSpawnManager(const std::string& manKey, platform::WeakRef<Manager> manager) {
    FactoryModel::OnSpawnManager(manKey, std::move(manager));
    // A manager who arrives while a reward is waiting restarts the cycle without the reward being
    // taken.
    if (_state == PachinkoState::WaitTakeReward && IsAuto()) OnTransition(PachinkoState::Idle);
}

void PachinkoFactoryModel::StackOfflineReward() {
    const float delay = GetSubStat();
    if (!DelayUsable(delay)) return;
    const IOfflineTime* offline = WorldNeighbours::offline();
    // Without the offline service the cap is 0, so the amount comes to zero.
    const int64_t cap = offline != nullptr ? offline->GetMaxOfflineTime(worldKey()) : 0;
    UserData::UserDataCore* core = User::data();
    const auto world = core != nullptr ? core->world() : nullptr;
    const int64_t offTs = world ? world->GetOffTs(worldKey()) : 0;
    const int64_t now = TimeMan::NowJs();
    int64_t away = 0;
    // If the off stamp is 1,000,000 and a first return at 1,600,000 was paid, a second return on
    // the same stamp counts from 1,600,000.
    if (offTs > 0) away = UserData::World::GetOfflineTermSec(now, std::max(offTs, _stackedUntilTs));
    // The larger value is kept, so a clock that went back cannot reopen time already paid.
    _stackedUntilTs = std::max(_stackedUntilTs, now);
    // Part cycles count: profit 20, delay 4 and 6 s away give 30. With a cap of 7200, 10000 s away
    // pays for 7200, and a negative time pays nothing.
    const Tessary::BigNum amount =
        GetMainStat() / Tessary::BigNum(delay) * Tessary::BigNum(static_cast<float>(std::max<int64_t>(0, std::min(cap, away))));
    StackReward(amount);
}
