#pragma once

#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "tables/generated/TablesFactory.h"
#include "kinds/ManufactureType.h"
#include "kinds/STAT.h"
#include "kinds/WorldType.h"

// Factory rows by key. A key without a row has already been reported by Get; the questions about it then answer
// the neutral value (0, no slots, an empty price) rather than reading a missing row.
class ISprite;

namespace Tables::Factory {

// The background that replaces the template's; null, asking for nothing, when the row names none.
const ISprite* GetSprite(const std::string& key);
const ISprite* GetTypeSprite(const std::string& key);
// The icon of the kind's main stat in the factory's world.
const ISprite* GetFactoryMainStatIcon(const std::string& key);

Tessary::BigNum GetFactoryExtendCost(const std::string& key);
// The stat a factory kind shows first and second; std::out_of_range for a kind outside Dismantle to Pachinko.
STAT GetFactoryMainStat(const std::string& key);
STAT GetFactorySubStat(const std::string& key);
int GetFreeStaffSlotCount(const std::string& key);
int GetFreeManagerSlotCount(const std::string& key);
// std::out_of_range for a slot beyond the list; callers stay below the slot maximum.
Tessary::BigNum GetStaffSlotCost(const std::string& key, int slotCount);
Tessary::BigNum GetManagerSlotCost(const std::string& key, int slotIndex);
int GetStaffSlotCountMax(const std::string& key);
int GetManagerSlotCountMax(const std::string& key);
// The price of the single level-up from targetLv.
Tessary::BigNum GetLvUpCost(const std::string& key, int targetLv);
float GetMaxLoadedTime(const std::string& key);
float GetMaxLoadedValue(const std::string& key);
bool HasManuFactureFactory(const std::string& worldKey, ManufactureType manufacType);

}  // namespace Tables::Factory
