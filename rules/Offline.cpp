/*
 * Measures a player's absence from a world and turns it into money. Leaving the world or sleeping
 * the app stores an off time; waking sends a message, and the statics then test the absence, open
 * the popup and pay. One process-wide opened flag links the two halves: while it is up, sleeping
 * does not move the off time and no second reward is offered. The payment recomputes the amount
 * from the two timestamps it is given, then stores the opening time as the new off time.
 */
#include "rules/Offline.h"

#include <algorithm>
#include <stdexcept>

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/Popup/UIBasePopupContextExtention.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "core/time/TimeMan.h"
#include "flow/AppManager.h"
#include "flow/IRewardIncome.h"
#include "flow/PopupRequest.h"
#include "rules/IRewardFlyIn.h"
#include "rules/ITutorialReads.h"
#include "rules/ProgressionNeighbours.h"
#include "rules/RewardInfo.h"
#include "rules/RewardNeighbours.h"
#include "tables/Define.h"
#include "tables/World.h"
#include "tables/WorldInfo.h"
#include "rules/UIPopOfflineRewardParam.h"
#include "userdata/OfflineTime.h"
#include "userdata/RewardEtc.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"

namespace SubState {

namespace {

constexpr int IGNORED_SLEEP_SEC = 5;

// The flag lives in a function so that its first use also enrols ResetStatics, which puts it back
// to false.
bool& OpenedFlag() {
    static bool opened = false;
    static const bool enrolled = (Tessary::SingletonRegistry::Enrol(&Offline::ResetStatics), true);
    (void)enrolled;
    return opened;
}

void SaveTimeOff(const std::string& worldKey, int64_t ts) {
    UserData::UserDataCore* core = User::data();
    // An empty key means the sub-state was given no world, so there is no record to write to.
    if (!core || worldKey.empty()) return;
    core->world()->GetOfflineTime(Tables::World::GetWorldType(worldKey))->SaveTimeOff(ts);
}

}  // namespace

void Offline::ResetStatics() { OpenedFlag() = false; }

bool Offline::isOpenedOfflineReward() { return OpenedFlag(); }

void Offline::SetParams(Tessary::IEventParamPtr stateParams) {
    BaseGameSubState::SetParams(stateParams);
    std::string key;
    // A missing or wrongly typed parameter clears the key instead of leaving that of an earlier
    // world.
    worldKey = Tessary::TryCast(stateParams, key) ? key : std::string();
}

void Offline::OnEnter() {
    BaseGameSubState::OnEnter();
    // Both handlers are bound to this object, so OnExit has to remove the same two; otherwise they
    // would stay registered after the state has ended.
    AppManager::AddSleepInHandler(AppManager::SleepHandler::Of<&Offline::OnDeacitvatedApp>(this));
    AppManager::AddSleepOutHandler(AppManager::SleepHandler::Of<&Offline::OnActivatedApp>(this));
}

void Offline::OnExit() {
    SaveTimeOff(worldKey, TimeMan::NowJs());
    AppManager::RemoveSleepInHandler(AppManager::SleepHandler::Of<&Offline::OnDeacitvatedApp>(this));
    AppManager::RemoveSleepOutHandler(AppManager::SleepHandler::Of<&Offline::OnActivatedApp>(this));
    BaseGameSubState::OnExit();
}

void Offline::OnDeacitvatedApp(const SleepRec&) {
    // While the popup is open the absence it shows stays the one it pays.
    if (!OpenedFlag()) SaveTimeOff(worldKey, TimeMan::NowJs());
}

void Offline::OnActivatedApp(const SleepRec& rec) {
    // A sleep the record reports as ignorable at this threshold sends no message, though the off
    // time stored on the way out remains.
    if (rec.Ignorable(IGNORED_SLEEP_SEC)) return;
    if (OpenedFlag()) {
        // An open popup is told through the UI states to refresh; otherwise the game states hear
        // of the return.
        Tessary::UIStateManager::Send(EventName::Offline::UpdateActivateTime);
    } else {
        Tessary::GameStateManager::Send(EventName::Offline::ActivatedApp);
    }
}

WorldType Offline::worldType() const { return Tables::World::GetWorldType(worldKey); }

int Offline::minLimitTermSec() { return Tables::Define::GetOfflineMinTime(); }

bool Offline::IsOfflineRewardRcvable(const std::string& worldKey) {
    const ITutorialReads* tutorial = ProgressionNeighbours::tutorialReads();
    // Without registered tutorial reads no tutorial counts as playing.
    if ((tutorial && tutorial->isPlaying()) || OpenedFlag()) return false;
    UserData::UserDataCore* core = User::data();
    if (!core) return false;
    const int64_t offTs = core->world()->GetOffTs(worldKey);
    // The comparison is strict: with a minimum of 60 seconds, an absence of 60 is not due and one
    // of 61 is.
    return UserData::World::GetOfflineTermSec(TimeMan::NowJs(), offTs) > minLimitTermSec();
}

void Offline::PopOfflineReward(const std::string& worldKey, std::function<void()> onPopClosed) {
    UserData::UserDataCore* core = User::data();
    if (!core) return;
    // Raised before the request, because a request that closes at once runs the callback below
    // immediately; raising it afterwards would leave it stuck at true.
    OpenedFlag() = true;
    UIPopOfflineRewardParam* param =
        UIPopOfflineRewardParam::Create(worldKey, TimeMan::NowJs(), core->world()->GetOffTs(worldKey));
    // Added ahead of the caller's callback, so that onPopClosed already sees the flag down and can
    // ask for rewards again.
    Tessary::UI::UIBasePopupContextExtention::AddCloseCallback(param, [] { OpenedFlag() = false; });
    if (onPopClosed) Tessary::UI::UIBasePopupContextExtention::AddCloseCallback(param, std::move(onPopClosed));
    (void)PopupRequest::Open(EventName::UI::OpenUIPopOfflineReward, param);
}

int Offline::GetMaxOfflineTime(WorldType worldType) {
    // The four listed types go on to the sum below; the check comes first, so an unknown type
    // throws even when no user data is loaded.
    switch (worldType) {
        case WorldType::Main:
        case WorldType::GoldMine:
        case WorldType::Galaxy:
        case WorldType::DiamondMine:
            break;
        default:
            throw std::out_of_range("worldType");
    }
    UserData::UserDataCore* core = User::data();
    const int bought = core ? core->rewardEtc()->GetOfflineBonusTimeSec(worldType) : 0;
    // Table cap plus bought time: 7200 + 3600 gives 10800 seconds. A negative bought value counts
    // as 0 and cannot shorten the cap.
    return Tables::Define::GetMaxOfflineTimeSec(worldType) + std::max(bought, 0);
}

int Offline::GetMaxOfflineTime(const std::string& worldKey) {
    return GetMaxOfflineTime(Tables::World::GetWorldType(worldKey));
}

int Offline::GetOfflineSeconds(const std::string& worldKey, int64_t openTs, int64_t offTs) {
    const int seconds = UserData::World::GetOfflineTermSec(openTs, offTs);
    // With a cap of 7200, an absence of 10000 becomes 7200 and one of -50 becomes 0. The inner max
    // keeps the upper bound from falling below 0, which std::clamp requires.
    return std::clamp(seconds, 0, std::max(GetMaxOfflineTime(worldKey), 0));
}

Tessary::BigNum Offline::GetOfflineReward(const std::string& worldKey, int64_t openTs, int64_t offTs) {
    const int seconds = GetOfflineSeconds(worldKey, openTs, offTs);
    IRewardIncome* profit = RewardNeighbours::income();
    if (!profit) {
        LogEx::W(Log::to, "no profit per second is registered; the offline reward of {0} is 0", worldKey);
        return Tessary::BigNum();
    }
    // Uses the income at the moment of the call, not at the time the player left; 7200 seconds at
    // 10 per second give 72000.
    return Tessary::BigNum(seconds) * profit->GetProfitPerSec();
}

void Offline::ReceiveOfflineReward(const std::string& worldKey, int64_t openTs, int64_t offTs, float ratio,
                                   const platform::Vector3& rewardStartpos) {
    if (!User::data()) return;
    const WorldType type = Tables::World::GetWorldType(worldKey);
    // The ratio applies after the time cap, so it can lift the payment above the capped amount:
    // 72000 at ratio 2 pays 144000.
    const Tessary::BigNum amount = GetOfflineReward(worldKey, openTs, offTs) * Tessary::BigNum(ratio);
    // The single-reward path: the wallet and its refresh message, no save (the popup's flow saves).
    const std::string rewardKey = Tables::WorldInfo::GetMoneyRewardKey(type);
    RewardInfo::ToUserData(rewardKey, amount, Contents::Offline);
    // The fly-in comes after the grant and is optional; without one the money is still paid.
    if (IRewardFlyIn* flyIn = RewardNeighbours::flyIn()) flyIn->Play(rewardStartpos, rewardKey, amount);
    // What was paid is paid: the next absence counts from the moment this one was offered.
    SaveTimeOff(worldKey, openTs);
}

}  // namespace SubState
