#pragma once

#include <string>
#include <vector>

#include "Tessary/BigNum/BigNum.h"
#include "tables/CurrencyType.h"
#include "tables/UnlockType.h"
#include "kinds/BigsetKind.h"
#include "kinds/FactoryType.h"
#include "kinds/ManufactureType.h"
#include "kinds/STAT.h"
#include "kinds/WorldType.h"

// Factory rules: level-up prices and counts, automation, manager slots and placement, world currencies, labels
// and truck money. A key without a factory row has been logged by the table; the rules then refuse what they
// guard (no level-up, not automatic, no placement).
struct Logic_Factory {
    // The price of lvUpCount levels from curLv: the geometric sum of the single prices, scaled once by the placed
    // managers' cost skill and the factory's cost research; at least 1. 0 for a key without a row.
    static Tessary::BigNum GetLvUpCost(const std::string& facKey, int curLv, int lvUpCount);
    // How many levels the wallet pays for, from the one-level price; 0 or more.
    static int GetMaxLvUpCount(const std::string& facKey, int curLv, BigsetKind costType);
    static bool IsLvUpPossible(const std::string& facKey, int curLv, int tryLvUpCount, BigsetKind costType);
    // The levels one press buys under the player's level-up mode: x1 one (or none), xMax up to the next evolution
    // level when affordable, else what the wallet pays for.
    static int GetNextPossibleLv(const std::string& facKey, int curLv, BigsetKind costType);
    // The manager level that makes the factory run by itself at its evolution level; past the list, its last.
    static int GetRequireAutoLv(const std::string& facKey);
    static bool IsFactoryAuto(const std::string& facKey);
    static bool IsEnoughNextAutoLv(const std::string& facKey, int addLv);
    // std::out_of_range naming "type" for a kind outside Dismantle to Pachinko.
    static UnlockType GetManagerSlotUnlockType(FactoryType type, int index);
    // 0 when the slot needs no unlock (or no unlock manager is registered, logged).
    static int GetManagerSlotUnlockWorldLv(FactoryType type, int index);
    static CurrencyType GetCurrencyType(const std::string& facKey);
    static BigsetKind GetCostType(const std::string& facKey);
    static Tessary::BigNum CalcEarnMoney(WorldType wType, bool isBigDeal, const Tessary::BigNum& bigDealProfit,
                                         const Tessary::BigNum& loadAmount);
    // Takes every manager off the factory, then puts the best placeable ones on its slots in order (none on an
    // inactive factory), sending "RemoveManager" and "SpawnManager" on the game bus.
    static void AutoEquipManagers(WorldType worldType, const std::string& facKey);
    static void _RemoveFactoryManagers(const std::string& facKey);
    static void _EquipAllManagers(WorldType worldType, const std::string& facKey);
    static bool HasPlacableManager(const std::string& facKey);
    // The given keys, in order, that sit in no factory. One list, refilled by every call.
    static const std::vector<std::string>& GetUsableManagers(const std::vector<std::string>& manKeys);

    // The stat a factory kind is judged by; std::out_of_range for a kind outside Dismantle to Pachinko, None for a
    // key without a row (logged).
    static STAT GetMainStatKind(const std::string& facKey);
    // The first factory of the world, in table order, of that kind; null when there is none. The key lives in the
    // world's cached factory list.
    static const std::string* GetFacKeyFromFacType(const std::string& worldKey, FactoryType type);

    // "<kind> <line>", the kind being the tool's name for a manufacture floor; std::out_of_range for a kind outside
    // Dismantle to Pachinko.
    static std::string GetFactoryTypeName(FactoryType type, ManufactureType manufactureType);
    // The tool's name; std::invalid_argument for None or a value outside the tools.
    static std::string GetManufactureType(ManufactureType t);
    // The kind's name on manager cards; std::out_of_range for a kind outside Dismantle to Pachinko.
    static std::string GetManagerFactoryTypeName(FactoryType type);

private:
    static std::vector<std::string> _temps;
};
