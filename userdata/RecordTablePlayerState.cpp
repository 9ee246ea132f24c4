/*
 * Answers the table code's questions about unlocks, junk, quests and the event pass from the
 * player state open at the time of the call. Each method fetches the state, then one record from
 * it, and gives a default if either is missing. Only a missing state is logged, under the name of
 * the question.
 */
#include "userdata/RecordTablePlayerState.h"

#include "Tessary/Log/LogEx.h"
#include "tables/TableUnlockData.h"
#include "tables/Unlock.h"
#include "userdata/Pass.h"
#include "userdata/PlayInfo.h"
#include "userdata/Quests.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"

namespace {

UserData::UserDataCore* RecordTablePlayerStateCore(const char* question) {
    UserData::UserDataCore* core = User::data();
    if (core == nullptr) LogEx::E(Log::UD, "RecordTablePlayerState: no player state is open to answer {0}", question);
    return core;
}

}  // namespace

bool RecordTablePlayerState::IsUnlock(UnlockType type) const {
    // Decided before the state is looked up, so None counts as unlocked even with no player state
    // open, and no miss is logged.
    if (type == UnlockType::None) return true;
    UserData::UserDataCore* core = RecordTablePlayerStateCore("IsUnlock");
    const auto play = core != nullptr ? core->playInfo() : nullptr;
    if (!play) return false;
    const auto* row = Tables::Unlock::Get(type);
    // The play record is asked by the row's key, not by the enum value, so a type without a row
    // counts as locked.
    return row != nullptr && play->IsUnlocked(row->Key());
}

int RecordTablePlayerState::GetJunkIndex(WorldType worldType) const {
    UserData::UserDataCore* core = RecordTablePlayerStateCore("GetJunkIndex");
    const auto world = core != nullptr ? core->world() : nullptr;
    // The fallback 0 cannot be told apart from a world record that answers 0.
    return world ? world->GetJunkIndex(worldType) : 0;
}

int RecordTablePlayerState::GetQuestClearCount(const std::string& worldKey) const {
    UserData::UserDataCore* core = RecordTablePlayerStateCore("GetQuestClearCount");
    const auto quests = core != nullptr ? core->quests() : nullptr;
    return quests ? quests->GetClearCount(worldKey) : 0;
}

double RecordTablePlayerState::GetEventProgress() const {
    UserData::UserDataCore* core = RecordTablePlayerStateCore("GetEventProgress");
    const auto pass = core != nullptr ? core->pass() : nullptr;
    return pass ? pass->eventPass.passTime.GetProgress() : 0.0;
}

Tessary::BigNum RecordTablePlayerState::GetEventPassExp() const {
    UserData::UserDataCore* core = RecordTablePlayerStateCore("GetEventPassExp");
    const auto pass = core != nullptr ? core->pass() : nullptr;
    // Returned by value, so the caller's number does not follow later changes to the pass.
    return pass ? pass->eventPass.exp : Tessary::BigNum();
}
