/*
 * Works out the reminders' times from the player's records, the unlock rules and the tables. Clock
 * values are in milliseconds and results in seconds; an empty optional means the reminder does not
 * apply now, which the kinds turn into -1. Nothing is cached, so an answer holds for the moment it
 * was asked.
 */
#include "services/LocalPushReads.h"

#include <stdexcept>

#include "Tessary/Text/StringEx.h"
#include "core/time/TimeMan.h"
#include "rules/Offline.h"
#include "rules/UnlockManager.h"
#include "tables/Define.h"
#include "tables/Research.h"
#include "tables/TableResearchData.h"
#include "tables/UnlockType.h"
#include "userdata/Asset.h"
#include "userdata/Laboratory.h"
#include "userdata/LaboratoryInfo.h"
#include "userdata/IProgressTables.h"
#include "userdata/Pass.h"
#include "userdata/ProgressNeighbours.h"
#include "userdata/RushInfo.h"
#include "userdata/User.h"
#include "userdata/UserConfig.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"

namespace PushNotifiaction {

namespace {

// May be null, so the reads that use it check it before touching a record.
UserData::UserDataCore* Core() { return User::data(); }

// Without an unlock manager everything counts as locked, and the reads that depend on it give no
// time.
bool IsUnlock(UnlockType type) {
    UnlockManager* unlocks = UnlockManager::In();
    return unlocks != nullptr && unlocks->IsUnlock(type);
}

}  // namespace

// Needs no record check and always gives a number, so the main-world reminder is filtered by its
// length alone.
int64_t LocalPushReads::MainOfflineMaxSec() const { return SubState::Offline::GetMaxOfflineTime(WorldType::Main); }

std::optional<int64_t> LocalPushReads::EventOfflineMaxSec() const {
    UserData::UserDataCore* core = Core();
    if (core == nullptr || core->pass()->eventPass.GetState() != PassState::Opened) return std::nullopt;
    try {
        // The cast accepts any number; an unknown event shows itself through the exception.
        return SubState::Offline::GetMaxOfflineTime(static_cast<WorldType>(core->world()->eventNo));
    } catch (const std::out_of_range&) {
        return std::nullopt;  // an event number that names no event world
    }
}

std::optional<int64_t> LocalPushReads::ExperimentFullSec() const {
    UserData::UserDataCore* core = Core();
    if (core == nullptr || !IsUnlock(UnlockType::Laboratory)) return std::nullopt;
    UserData::Experiment& experiment = core->labInfo()->experiment;
    const int64_t now = TimeMan::NowJs();
    const int64_t point = experiment.GetPoint(now);
    const int max = experiment.CalcMaxCapacity();
    const int output = experiment.CalcOutput();
    const int delay = experiment.GetDelay();
    // Full points need no reminder, an output of zero would divide by zero below, and a zero
    // startTs gives no starting point to measure from.
    if (point >= max || output <= 0 || delay <= 0 || experiment.startTs == 0) return std::nullopt;
    // Rounds up, since a partly needed interval must still run to its end: 40 of 100 points at 25
    // an interval gives (60 + 24) / 25 = 3, where plain division would stop at 2 and 90 points.
    const int64_t intervals = (max - point + output - 1) / output;
    // Takes off the time since startTs: 3 intervals of 600 seconds, 120 seconds in, leave 1680.
    return intervals * delay - (now - experiment.startTs) / 1000;
}

std::optional<int64_t> LocalPushReads::GoldRushFullSec() const {
    UserData::UserDataCore* core = Core();
    if (core == nullptr || !IsUnlock(UnlockType::GoldRush)) return std::nullopt;
    const int64_t held = core->asset()->Get(AssetKind::RushCard);
    const int64_t max = Tables::Define::GetWhole("RUSH_CARD_MAX");
    if (held >= max) return std::nullopt;
    const auto interval = static_cast<int64_t>(ProgressNeighbours::Tables().GetDefine("RUSH_CARD_INTERVAL"));
    // The first missing card comes when the running cooldown ends, the others take a full interval
    // each: 7 of 10 cards with 100 seconds left and an interval of 600 give 100 + 2 * 600 = 1300.
    // The check above keeps the factor from going negative.
    return int64_t{core->rushInfo()->GetLeftCoolTime(RushType::GoldRush)} + (max - held - 1) * interval;
}

int64_t LocalPushReads::OnlineTs() const {
    UserData::UserDataCore* core = Core();
    // Without records the player counts as online now, so the absence reminders start from their
    // full number of days.
    return core != nullptr ? core->userConfig()->onlineTs : TimeMan::NowJs();
}

int64_t LocalPushReads::NowTs() const { return TimeMan::NowJs(); }

// Empty when the laboratory is missing or idle, or its research has no table row; the research
// reminder then clears its body and is not scheduled.
std::optional<std::string> LocalPushReads::ResearchName(const std::string& labKey) const {
    UserData::UserDataCore* core = Core();
    const auto lab = core != nullptr ? core->labInfo()->Get(labKey) : nullptr;
    if (!lab || !lab->IsReseraching()) return std::nullopt;
    const auto* row = Tables::Research::Get(lab->GetReserarch());
    if (row == nullptr) return std::nullopt;
    return StringEx::ToLang(row->nameKey());
}

// Checks the unlock and the laboratory but not whether research is running; that is left to
// ResearchName through the reminder's body.
std::optional<int64_t> LocalPushReads::ResearchRemainSec(const std::string& labKey) const {
    UserData::UserDataCore* core = Core();
    if (core == nullptr || !IsUnlock(UnlockType::Laboratory)) return std::nullopt;
    const auto lab = core->labInfo()->Get(labKey);
    if (!lab) return std::nullopt;
    return lab->GetLeftCoolTime(TimeMan::NowJs());
}

// Walks forward one event cycle per count, starting from now. With an event opened 3600 seconds
// ago and terms of 432000 and 172800 seconds, count 1 gives 604800 - 3600 = 601200; count 2 adds
// the cycle that follows.
std::optional<int64_t> LocalPushReads::EventOpenSec(int count) const {
    UserData::UserDataCore* core = Core();
    if (core == nullptr || !IsUnlock(UnlockType::EventPass) || core->pass()->eventPass.passTime.cycleVersion == 1)
        return std::nullopt;
    const IProgressTables& tables = ProgressNeighbours::Tables();
    const int64_t base = tables.GetEventCycleBaseTs();
    const int64_t now = TimeMan::NowJs();
    int64_t at = now;
    for (int n = 0; n < count; ++n) {
        // Looked up again at each step, because the next event may have other terms.
        const int no = tables.GetEventNo(at, base);
        // Opening plus both terms is the start of the next cycle. The 64-bit sum matters: 25 days
        // in milliseconds no longer fit a 32-bit int.
        at = tables.GetLastOpenTs(at, base) + (int64_t{tables.GetOpenTerm(no)} + tables.GetCloseTerm(no)) * 1000;
    }
    return (at - now) / 1000;
}

std::optional<int64_t> LocalPushReads::EventRewardSec() const {
    UserData::UserDataCore* core = Core();
    if (core == nullptr || !IsUnlock(UnlockType::EventPass)) return std::nullopt;
    UserData::PassTime& time = core->pass()->eventPass.passTime;
    // With nothing to collect there is no reminder, even while the event is open.
    if (!time.HasRcvableReward()) return std::nullopt;
    return time.GetOpenLeftTime();
}

}  // namespace PushNotifiaction
