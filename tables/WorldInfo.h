#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/CurrencyType.h"
#include "tables/generated/TablesWorldInfo.h"
#include "kinds/AssetKind.h"
#include "kinds/BigsetKind.h"
#include "kinds/WorldType.h"

// One row per world type: its wallets and currencies, and the event terms the event schedule is built from.
namespace Tables::WorldInfo {

// The first row of the world type; logs and answers none when there is no such row.
const ::Tessary::Table::TableWorldInfoData* Get(WorldType worldType);
// The row of the world type, from a map built in one pass.
const ::Tessary::Table::TableWorldInfoData* GetWorldInfo(WorldType wType);
BigsetKind GetMainBigset(WorldType wType);
BigsetKind GetBigsetPacker(WorldType wType);
CurrencyType GetMainCurrency(WorldType wType);
CurrencyType GetManagerCurrency(WorldType wType);
CurrencyType GetScrapCurrencyType(WorldType wType);
// The integer currency of the same name as the world type's scrap currency.
AssetKind GetScrapAssetKind(WorldType wType);
// The Reward key of the world type's money: the key offline earnings are granted under.
std::string GetMoneyRewardKey(WorldType wType);

// --- the event schedule's half -------------------------------------------------------------------------------
// The event row whose world type value is eventNo; logs and answers none when there is no such row.
const ::Tessary::Table::TableWorldInfoData* Get(int eventNo);
// openTerm + closeTerm of every event row, in table order: entry k - 1 is the slot of event number k.
const std::vector<int32_t>& GetCycleTerms();
int32_t GetTotalCycleTerm();
int GetEventCount();
// Seconds left of the open phase (of the whole slot) of a slot opened at openTs: 0 exactly at its end, -1 after.
int32_t GetLeftOpenTime(int eventNo, int64_t openTs, int64_t nowTs);
int32_t GetLeftCloseTime(int eventNo, int64_t openTs, int64_t nowTs);
bool IsOverOpen(int eventNo, int64_t openTs, int64_t nowTs);
bool IsOverCycle(int eventNo, int64_t openTs, int64_t nowTs);

}  // namespace Tables::WorldInfo
