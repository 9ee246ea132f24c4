/*
 * Reads tuning constants from the define table and converts them to the type the caller needs. The
 * named getters pass fixed keys to GetNumber, GetWhole or GetText, which look the row up on each
 * call and keep nothing. Getters that depend on the world type go through IsMain, which decides
 * between the main and the event key and throws for an unknown value.
 */
#include "tables/Define.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "Tessary/Log/LogEx.h"
#include "core/Rands.h"
#include "core/time/ConvertJsTime.h"
#include "platform/time/WallClock.h"
#include "tables/EventCycleInfo.h"
#include "tables/TableDefineData.h"
#include "tables/generated/TableKeys.h"

namespace Tables::Define {
namespace {

using Keys = Tessary::Table::TableKeys;

int32_t Truncate(float value) {
    // Outside the 32-bit range (or not a number) the cast would be undefined; authored values never get there.
    if (std::isnan(value)) return 0;
    // Compares in double, where both 32-bit limits are exact; as a float the maximum would round
    // up to 2147483648. So 3e9 gives 2147483647 and -2.9 gives -2.
    const double truncated = std::trunc(static_cast<double>(value));
    if (truncated <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    if (truncated >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(truncated);
}

// Accepts the four listed kinds and throws for the rest, so a newly added world type fails here
// until it is listed.
void CheckWorldType(WorldType worldType) {
    switch (worldType) {
        case WorldType::Main:
        case WorldType::GoldMine:
        case WorldType::Galaxy:
        case WorldType::DiamondMine:
            return;
    }
    throw std::out_of_range("worldType");
}

// Checks first, because the comparison alone would treat an unknown value as an event world.
bool IsMain(WorldType worldType) {
    CheckWorldType(worldType);
    return worldType == WorldType::Main;
}

}  // namespace

float GetNumber(const std::string& key) {
    const Tessary::Table::TableDefineData* row = Get(key);
    // The fallback 0.0 flows on through GetWhole, GetBig and GetWholeBig, so those answer zero for
    // a missing key as well.
    return row != nullptr ? row->value() : 0.0f;
}

int32_t GetWhole(const std::string& key) { return Truncate(GetNumber(key)); }

Tessary::BigNum GetBig(const std::string& key) { return Tessary::BigNum(GetNumber(key)); }

// Goes through GetWhole and so takes on its 32-bit clamp; for 12.9 it gives 12, where GetBig keeps
// the fraction.
Tessary::BigNum GetWholeBig(const std::string& key) { return Tessary::BigNum(GetWhole(key)); }

std::string GetText(const std::string& key) {
    const Tessary::Table::TableDefineData* row = Get(key);
    return row != nullptr ? row->valueStr() : std::string();
}

int GetEventPassOpenDuration() { return GetWhole(Keys::EVENT_OPEN_TIME); }
int GetEventPassCloseDuration() { return GetWhole(Keys::EVENT_CLOSE_TIME); }
int GetOfflineMinTime() { return GetWhole(Keys::OFFLINEREWARD_MIN_TIME); }

int GetMaxOfflineTimeSec(WorldType worldType) {
    return GetWhole(IsMain(worldType) ? Keys::OFFLINEREWARD_MAIN_MAXTIME : Keys::OFFLINEREWARD_EVENT_MAXTIME);
}

int GetOfflineRewardAdRatio() { return GetWhole(Keys::OFFLINEREWARD_AD_RATIO); }
int GetMiniGameGoldNutPerJunk() { return GetWhole(Keys::MINIGAME_GOLDNUT_PERJUNK); }
int GetMissingNutAdCount() { return GetWhole(Keys::ADS_GOLDNUT_REWARD_VALUE); }
int GetAdBoosterMaxTime() { return GetWhole(Keys::ADS_BOOSTER_MAXTIME); }

std::vector<std::string> GetReviewWorlds() {
    return {GetText(Keys::REVIEW_APPEAR_WORLD1), GetText(Keys::REVIEW_APPEAR_WORLD2),
            GetText(Keys::REVIEW_APPEAR_WORLD3)};
}

int GetQuestMarbieBonusCount() { return GetWhole(Keys::ADS_ETC_EVENTQUESTBALLBONUS); }

int GetRushCardPrice(int buyCount) {
    switch (buyCount) {
        case 0:
            return GetWhole(Keys::RUSH_CARDBUY1);
        case 1:
            return GetWhole(Keys::RUSH_CARDBUY2);
        default:
            LogEx::E(Log::to, "러쉬카드 구매가능은 2회까지라고 했었는데 기획 바뀌었나봄");
            return 0;
    }
}

int GetRushInterval() { return GetWhole(Keys::RUSH_CARD_INTERVAL); }

// Stays a float: GetWhole would cut a rate such as 0.3 down to 0.
float GetQuestAdImpressionRate(WorldType worldType) {
    return GetNumber(IsMain(worldType) ? Keys::ADS_QUESTREWARD_IMPRESSIONRATE : Keys::ADS_E_QUESTREWARD_IMPRESSIONRATE);
}

int GetQuestAdBonusRate(WorldType worldType) {
    // One answer is kept so that both rates come from the same group of keys.
    const bool main = IsMain(worldType);
    const int minRate = GetWhole(main ? Keys::ADS_QUESTREWARD_MINRATE : Keys::ADS_E_QUESTREWARD_MINRATE);
    const int maxRate = GetWhole(main ? Keys::ADS_QUESTREWARD_MAXRATE : Keys::ADS_E_QUESTREWARD_MAXRATE);
    return Rands::GetRandBool() ? minRate : maxRate;
}

int64_t GetEventCycleBaseTs() {
    const std::string text = GetText(Keys::EVENT_CYCLE_BASETIME);
    // The schedule and the game clock read the base with one offset rule, so a summer-time change while the game
    // runs moves neither.
    if (const std::optional<int64_t> base = EventCycleInfo::ToBaseTs(text)) return *base;
    LogEx::E(Log::Table, "EVENT_CYCLE_BASETIME is not a date and time: \"" + text + "\"");
    // Zero is a usable time, the clock's own origin, so after a bad text the schedule still has a
    // base to count from.
    return 0;
}

int GetEventCycleVersion() { return GetWhole(Keys::EVENT_CYCLE_VERSION); }

}  // namespace Tables::Define
