/*
 * Answers per-world-type questions from the rows of datas(). The field getters go through
 * GetWorldInfo, which finds the row in a cached map and falls back quietly when there is none,
 * while the two Get overloads scan the table and log a miss. The event half adds each row's open
 * and close terms into a cached list, and turns an opening time plus a term into seconds left.
 * Both caches fill on first use and are emptied together by ResetCaches.
 */
#include "tables/WorldInfo.h"

#include <unordered_map>

#include "Tessary/Log/LogEx.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "Tessary/Util/EnumTraits.h"
#include "core/time/TimeBase.h"
#include "tables/BigsetReward.h"
#include "tables/TableWorldInfoData.h"

namespace Tables::WorldInfo {

using ::Tessary::Table::TableWorldInfoData;

namespace {

struct Caches {
    // Points into the rows of datas(), so an entry is good only while those rows stay where they
    // are.
    std::unordered_map<WorldType, const ::Tessary::Table::TableWorldInfoData*> wInfos;
    std::vector<int32_t> cycleTimes;
};

Caches& Cache() {
    static Caches caches;
    return caches;
}

// Empties the caches in place: a reference got earlier from GetCycleTerms stays valid but then
// shows an empty list.
void ResetCaches() { Cache() = Caches(); }

// Takes nowTs before openTs, the reverse of the public functions below.
int32_t Left(int64_t nowTs, int64_t openTs, int64_t term) {
    return TimeBase::GetLeftSec(nowTs, openTs, static_cast<int32_t>(term));
}

// An unknown event number gives a term of 0, so its phase counts as over from openTs on.
int64_t OpenTerm(int eventNo) {
    const auto* row = Get(eventNo);
    return row != nullptr ? row->openTerm() : 0;
}

// Adds in 64 bits: open 300 and close 100 make a slot of 400 seconds.
int64_t SlotTerm(int eventNo) {
    const auto* row = Get(eventNo);
    return row != nullptr ? static_cast<int64_t>(row->openTerm()) + row->closeTerm() : 0;
}

// One field of a world's row, or the fallback for a world without a row.
template <class Getter, class Value>
Value Field(WorldType wType, Getter field, Value fallback) {
    const auto* row = GetWorldInfo(wType);
    return row != nullptr ? (row->*field)() : fallback;
}

}  // namespace

const ::Tessary::Table::TableWorldInfoData* Get(WorldType worldType) {
    for (const auto& [key, row] : datas()) {
        if (row.worldType() == worldType) return &row;
    }
    LogEx::E(Log::to, "잘못된 worldType {0}", Tessary::EnumToString(worldType));
    return nullptr;
}

const ::Tessary::Table::TableWorldInfoData* GetWorldInfo(WorldType wType) {
    Tessary::SingletonRegistry::Enrol(&ResetCaches);
    auto& wInfos = Cache().wInfos;
    if (wInfos.empty()) {
        // try_emplace keeps the first row when a world type appears twice, which matches what Get
        // finds.
        for (const auto& [key, row] : datas()) wInfos.try_emplace(row.worldType(), &row);
    }
    const auto it = wInfos.find(wType);
    return it != wInfos.end() ? it->second : nullptr;
}

BigsetKind GetMainBigset(WorldType wType) { return Field(wType, &TableWorldInfoData::money, BigsetKind::NONE); }

BigsetKind GetBigsetPacker(WorldType wType) { return Field(wType, &TableWorldInfoData::packer, BigsetKind::NONE); }

CurrencyType GetMainCurrency(WorldType wType) {
    return Field(wType, &TableWorldInfoData::mainCurrency, CurrencyType::Free);
}

CurrencyType GetManagerCurrency(WorldType wType) {
    return Field(wType, &TableWorldInfoData::manLvUpCurrency, CurrencyType::Free);
}

CurrencyType GetScrapCurrencyType(WorldType wType) {
    return Field(wType, &TableWorldInfoData::scrap, CurrencyType::Free);
}

AssetKind GetScrapAssetKind(WorldType wType) {
    const std::string_view name = Tessary::EnumName(GetScrapCurrencyType(wType));
    // The two enums are tied by spelling alone, so renaming a value in one of them turns the
    // answer into NONE.
    return Tessary::EnumTraits<AssetKind>::FromName(name).value_or(AssetKind::NONE);
}

// A wallet and its packer pay out under the same reward.
std::string GetMoneyRewardKey(WorldType wType) {
    return UserData::BigsetEx::ToReward(GetMainBigset(wType)).value_or(std::string());
}

const ::Tessary::Table::TableWorldInfoData* Get(int eventNo) {
    for (const auto& [key, row] : datas()) {
        if (static_cast<int>(row.worldType()) == eventNo) return &row;
    }
    LogEx::E(Log::to, "잘못된 no {0}", eventNo);
    return nullptr;
}

const std::vector<int32_t>& GetCycleTerms() {
    Tessary::SingletonRegistry::Enrol(&ResetCaches);
    auto& cycleTimes = Cache().cycleTimes;
    if (cycleTimes.empty()) {
        for (const auto& [key, row] : datas()) {
            // Main is no event; counting it would shift the positions that stand for event numbers
            // and lengthen the total cycle.
            if (row.worldType() != WorldType::Main) cycleTimes.push_back(row.openTerm() + row.closeTerm());
        }
    }
    return cycleTimes;
}

int32_t GetTotalCycleTerm() {
    int32_t total = 0;
    for (const int32_t term : GetCycleTerms()) total += term;
    return total;
}

int GetEventCount() { return static_cast<int>(GetCycleTerms().size()); }

int32_t GetLeftOpenTime(int eventNo, int64_t openTs, int64_t nowTs) { return Left(nowTs, openTs, OpenTerm(eventNo)); }

int32_t GetLeftCloseTime(int eventNo, int64_t openTs, int64_t nowTs) { return Left(nowTs, openTs, SlotTerm(eventNo)); }

// Below 1 covers both the exact end and later. With open 300 and close 100, at 300 seconds this is
// true while IsOverCycle still has 100 left.
bool IsOverOpen(int eventNo, int64_t openTs, int64_t nowTs) { return GetLeftOpenTime(eventNo, openTs, nowTs) < 1; }

bool IsOverCycle(int eventNo, int64_t openTs, int64_t nowTs) { return GetLeftCloseTime(eventNo, openTs, nowTs) < 1; }

}  // namespace Tables::WorldInfo
