/*
 * Answers single questions about factory rows, such as sprites, slot prices, level-up prices and
 * load limits. The functions that take a factory key fetch the row anew through Get and turn a
 * null row into a neutral answer. Otherwise they read a column directly or through three helpers:
 * two interpret the slot price lists, and one maps the kind to its pair of stats. Nothing is
 * cached here.
 */
#include "tables/Factory.h"

#include <stdexcept>
#include <vector>

#include "flow/ResourceManager.h"
#include "tables/Stat.h"
#include "tables/TableFactoryData.h"
#include "tables/TableStatData.h"

namespace Tables::Factory {

using Tessary::BigNum;
using Tessary::Table::TableFactoryData;
namespace {

// Counts the zero prices at the head of the list and stops at the first other price, so {0, 0, 50,
// 0} gives 2 and the later zero is not counted.
int LeadingFree(const std::vector<BigNum>& costs) {
    int count = 0;
    for (const BigNum& cost : costs) {
        if (cost != BigNum(0)) break;
        ++count;
    }
    return count;
}

// The list holds one price per slot, so its length is the maximum. A first entry of -1 means no
// slots at all, whatever follows it.
int SlotMax(const std::vector<BigNum>& costs) {
    if (costs.empty() || costs.front() == BigNum(-1)) return 0;
    return static_cast<int>(costs.size());
}

struct KindStats {
    STAT main;
    STAT sub;
};

// None and values outside the enum leave the switch and throw. A row of kind None therefore throws
// in GetFactoryMainStat, whereas a missing row answers STAT::None.
KindStats StatsOf(FactoryType type) {
    switch (type) {
        case FactoryType::Dismantle:
            return {STAT::F_TouchATK, STAT::F_ProduceDelay};
        case FactoryType::Produce:
            return {STAT::F_UpgradePower, STAT::F_ProduceDelay};
        case FactoryType::Manufacture:
            return {STAT::F_UpgradePower, STAT::F_UpgradeDelay};
        case FactoryType::Sale:
            return {STAT::F_SaleCapacity, STAT::F_SaleDelay};
        case FactoryType::Pachinko:
            return {STAT::F_PachinkoAssetProfit, STAT::F_PachinkoAssetDelay};
        case FactoryType::None:
            break;
    }
    throw std::out_of_range("factoryType: " + Tessary::EnumToString(type));
}

}  // namespace

const ISprite* GetSprite(const std::string& key) {
    const TableFactoryData* row = Get(key);
    if (row == nullptr || row->bgSpriteName().empty()) return nullptr;
    return ResourceManager::In()->GetSprite(row->bgSpriteName());
}

const ISprite* GetTypeSprite(const std::string& key) {
    const TableFactoryData* row = Get(key);
    return row ? row->GetTypeSprite() : nullptr;
}

const ISprite* GetFactoryMainStatIcon(const std::string& key) {
    const TableFactoryData* row = Get(key);
    if (row == nullptr) return nullptr;
    // The kind picks the stat and the row's world picks the icon; a stat without a row gives null.
    const Tessary::Table::TableStatData* stat = Tables::Stat::Get(StatsOf(row->factoryType()).main);
    return stat ? stat->GetIcon(row->worldType()) : nullptr;
}

BigNum GetFactoryExtendCost(const std::string& key) {
    const TableFactoryData* row = Get(key);
    return row ? row->buyCost() : BigNum();
}

STAT GetFactoryMainStat(const std::string& key) {
    const TableFactoryData* row = Get(key);
    return row ? StatsOf(row->factoryType()).main : STAT::None;
}

STAT GetFactorySubStat(const std::string& key) {
    const TableFactoryData* row = Get(key);
    return row ? StatsOf(row->factoryType()).sub : STAT::None;
}

int GetFreeStaffSlotCount(const std::string& key) {
    const TableFactoryData* row = Get(key);
    return row ? LeadingFree(row->staffSlotCosts()) : 0;
}

int GetFreeManagerSlotCount(const std::string& key) {
    const TableFactoryData* row = Get(key);
    return row ? LeadingFree(row->managerSlotCosts()) : 0;
}

BigNum GetStaffSlotCost(const std::string& key, int slotCount) {
    const TableFactoryData* row = Get(key);
    if (row == nullptr) return BigNum();
    // The index counts from 0: with {0, 0, 50}, slotCount 2 gives 50 and 3 throws. A negative
    // number becomes a huge index in the cast and throws too.
    return row->staffSlotCosts().at(static_cast<std::size_t>(slotCount));
}

BigNum GetManagerSlotCost(const std::string& key, int slotIndex) {
    const TableFactoryData* row = Get(key);
    if (row == nullptr) return BigNum();
    return row->managerSlotCosts().at(static_cast<std::size_t>(slotIndex));
}

int GetStaffSlotCountMax(const std::string& key) {
    const TableFactoryData* row = Get(key);
    return row ? SlotMax(row->staffSlotCosts()) : 0;
}

int GetManagerSlotCountMax(const std::string& key) {
    const TableFactoryData* row = Get(key);
    return row ? SlotMax(row->managerSlotCosts()) : 0;
}

BigNum GetLvUpCost(const std::string& key, int targetLv) {
    const TableFactoryData* row = Get(key);
    if (row == nullptr) return BigNum();
    // The exponent is 0 at targetLv 1, which costs the plain default. With default 10 and multiple
    // 2, targetLv 4 costs 10 * 2^3 = 80.
    return row->upCostDefault() * BigNum::Pow(row->upCostMultiple(), targetLv - 1);
}

float GetMaxLoadedTime(const std::string& key) {
    const TableFactoryData* row = Get(key);
    return row ? row->timeDefault() : 0.0f;
}

float GetMaxLoadedValue(const std::string& key) {
    const TableFactoryData* row = Get(key);
    return row ? static_cast<float>(row->valueDefault()) : 0.0f;
}

bool HasManuFactureFactory(const std::string& worldKey, ManufactureType manufacType) {
    // Walks the rows until one matches both the world and the tool, so the cost grows with the
    // table.
    for (const auto& [key, row] : datas()) {
        if (row.worldKey() == worldKey && row.manufactureType() == manufacType) return true;
    }
    return false;
}

}  // namespace Tables::Factory
