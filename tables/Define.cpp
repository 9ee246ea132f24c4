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
#include "tables/TableDefineData.h"
#include "tables/generated/TableKeys.h"

namespace Tables::Define {
namespace {

using Keys = Tessary::Table::TableKeys;

int32_t Truncate(float value) {
    // Outside the 32-bit range (or not a number) the cast would be undefined; authored values never get there.
    if (std::isnan(value)) return 0;
    const double truncated = std::trunc(static_cast<double>(value));
    if (truncated <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    if (truncated >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(truncated);
}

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

bool IsMain(WorldType worldType) {
    CheckWorldType(worldType);
    return worldType == WorldType::Main;
}

// Reads a whole number of at most `digits` digits at `pos`, moving past it.
std::optional<int> Number(std::string_view text, size_t& pos, size_t minDigits, size_t maxDigits) {
    size_t end = pos;
    while (end < text.size() && end - pos < maxDigits && text[end] >= '0' && text[end] <= '9') ++end;
    if (end - pos < minDigits) return std::nullopt;
    int value = 0;
    std::from_chars(text.data() + pos, text.data() + end, value);
    pos = end;
    return value;
}

bool Skip(std::string_view text, size_t& pos, char c) {
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

// A calendar date and time without zone, as the invariant culture writes it: "2024-01-01 00:00:00" (also with
// "/" between the date parts, a "T" before the time, or no seconds or no time at all) or "01/31/2024 00:00:00".
std::optional<platform::DateTime> ParseDateTime(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    size_t pos = 0;
    int year = 0, month = 0, day = 0;
    const auto first = Number(text, pos, 1, 4);
    if (!first) return std::nullopt;
    if (pos == 4) {  // year first
        year = *first;
        const char sep = pos < text.size() ? text[pos] : '\0';
        if (sep != '-' && sep != '/') return std::nullopt;
        ++pos;
        const auto m = Number(text, pos, 1, 2);
        if (!m || !Skip(text, pos, sep)) return std::nullopt;
        const auto d = Number(text, pos, 1, 2);
        if (!d) return std::nullopt;
        month = *m;
        day = *d;
    } else {  // month/day/year
        month = *first;
        if (!Skip(text, pos, '/')) return std::nullopt;
        const auto d = Number(text, pos, 1, 2);
        if (!d || !Skip(text, pos, '/')) return std::nullopt;
        const auto y = Number(text, pos, 4, 4);
        if (!y) return std::nullopt;
        day = *d;
        year = *y;
    }
    int hour = 0, minute = 0, second = 0;
    if (pos < text.size()) {
        if (!Skip(text, pos, ' ') && !Skip(text, pos, 'T')) return std::nullopt;
        const auto h = Number(text, pos, 1, 2);
        if (!h || !Skip(text, pos, ':')) return std::nullopt;
        const auto mi = Number(text, pos, 2, 2);
        if (!mi) return std::nullopt;
        hour = *h;
        minute = *mi;
        if (Skip(text, pos, ':')) {
            const auto s = Number(text, pos, 2, 2);
            if (!s) return std::nullopt;
            second = *s;
        }
        if (pos != text.size()) return std::nullopt;
    }
    if (!platform::DateTime::IsValid(year, month, day, hour, minute, second)) return std::nullopt;
    return platform::DateTime(year, month, day, hour, minute, second);
}

}  // namespace

float GetNumber(const std::string& key) {
    const Tessary::Table::TableDefineData* row = Get(key);
    return row != nullptr ? row->value() : 0.0f;
}

int32_t GetWhole(const std::string& key) { return Truncate(GetNumber(key)); }

Tessary::BigNum GetBig(const std::string& key) { return Tessary::BigNum(GetNumber(key)); }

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

float GetQuestAdImpressionRate(WorldType worldType) {
    return GetNumber(IsMain(worldType) ? Keys::ADS_QUESTREWARD_IMPRESSIONRATE : Keys::ADS_E_QUESTREWARD_IMPRESSIONRATE);
}

int GetQuestAdBonusRate(WorldType worldType) {
    const bool main = IsMain(worldType);
    const int minRate = GetWhole(main ? Keys::ADS_QUESTREWARD_MINRATE : Keys::ADS_E_QUESTREWARD_MINRATE);
    const int maxRate = GetWhole(main ? Keys::ADS_QUESTREWARD_MAXRATE : Keys::ADS_E_QUESTREWARD_MAXRATE);
    return Rands::GetRandBool() ? minRate : maxRate;
}

int64_t GetEventCycleBaseTs() {
    const std::string text = GetText(Keys::EVENT_CYCLE_BASETIME);
    const std::optional<platform::DateTime> written = ParseDateTime(text);
    if (!written) {
        LogEx::E(Log::Table, "EVENT_CYCLE_BASETIME is not a date and time: \"" + text + "\"");
        return 0;
    }
    // Adding the present offset and then reading the sum as local time cancel out, except for a daylight-saving
    // difference between now and the written date.
    const platform::TimeSpan offsetNow = platform::WallClock::Current().CurrentUtcOffset();
    const platform::DateTime local = platform::DateTime::SpecifyKind(
        *written + offsetNow + platform::TimeSpan::FromHours(9), platform::DateTimeKind::Local);
    return ConvertJsTime::Convert(local);
}

int GetEventCycleVersion() { return GetWhole(Keys::EVENT_CYCLE_VERSION); }

}  // namespace Tables::Define
