/*
 * Answers what the player's records and the tables can decide, and throws for rules that need a
 * registered subclass. The reading answers fetch the open player state through Core and treat a
 * missing state or record as nothing unlocked and no cards held. The throwing answers end in
 * NotRegistered, which names the rule in its error.
 */
#include "userdata/GameProgressRules.h"

#include <stdexcept>
#include <string>

#include "Tessary/Log/LogEx.h"
#include "tables/Define.h"
#include "tables/TableUnlockData.h"
#include "tables/Unlock.h"
#include "tables/generated/TableKeys.h"
#include "userdata/Asset.h"
#include "kinds/AssetKind.h"
#include "userdata/PlayInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

UserData::UserDataCore* Core(const char* question) {
    UserData::UserDataCore* core = User::data();
    if (core == nullptr) LogEx::E(Log::UD, "GameProgressRules: no player state is open to answer {0}", question);
    return core;
}

// Marked noreturn so that callers with a return type can end in this call without a return
// statement.
[[noreturn]] void NotRegistered(const char* rule) {
    throw std::logic_error(std::string("the progress records asked ") + rule +
                           ", and the rules that answer it are not registered");
}

}  // namespace

bool GameProgressRules::IsUnlock(const std::string& unlockKey) const {
    UserData::UserDataCore* core = Core("IsUnlock");
    const auto play = core != nullptr ? core->playInfo() : nullptr;
    return play && play->IsUnlocked(unlockKey);
}

bool GameProgressRules::IsEventPassUnlocked() const {
    const auto* row = Tables::Unlock::Get(UnlockType::EventPass);
    // No EventPass row means locked. The call is virtual, so a subclass that replaces IsUnlock
    // changes this answer too.
    return row != nullptr && IsUnlock(row->Key());
}

bool GameProgressRules::HasEnoughRushCard() const {
    UserData::UserDataCore* core = Core("HasEnoughRushCard");
    const auto asset = core != nullptr ? core->asset() : nullptr;
    const int held = asset ? asset->Get(AssetKind::RushCard) : 0;
    // With a cap of 10, 10 cards pass and 9 do not. A missing asset record counts as 0 cards,
    // which passes only if the cap is 0 or below.
    return held >= Tables::Define::GetWhole(Tessary::Table::TableKeys::RUSH_CARD_MAX);
}

bool GameProgressRules::HasRcvableEventEndReward(WorldType) const { NotRegistered("HasRcvableEventEndReward"); }

int GameProgressRules::GetResearchDelay(const std::string&, const std::string&) const {
    NotRegistered("GetResearchDelay");
}

float GameProgressRules::GetResearchPointProfit() const { NotRegistered("GetResearchPointProfit"); }

float GameProgressRules::GetResearchPointStorageUp() const { NotRegistered("GetResearchPointStorageUp"); }

Tessary::BigNum GameProgressRules::GetCurTypeProgress(const std::string&) const {
    NotRegistered("GetCurTypeProgress");
}

Tessary::BigNum GameProgressRules::GetProfitPerSec() const { NotRegistered("GetProfitPerSec"); }

std::vector<std::string> GameProgressRules::PickDailyManagers(WorldType) const {
    NotRegistered("PickDailyManagers");
}

// Without the tutorial rules nothing has run in this process, so there is nothing to forget.
void GameProgressRules::ForgetPlayedTutorial(const std::string&) {}
