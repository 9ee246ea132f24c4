#pragma once

#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "kinds/STAT.h"
#include "kinds/WorldType.h"

// Pet stats: one pet's value at a level, and the product over the player's pets of a factory kind, which
// multiplies the main world's factories of that kind. A key without a row counts as 1.
struct StatCalcPet {
    static Tessary::BigNum CalcPetrMainStat(const std::string& key, int level);
    // As CalcPetrMainStat, the level-1 value for a pet not owned yet.
    static Tessary::BigNum CalcPetStat(const std::string& key, int level);
    static Tessary::BigNum GetPetStat(const std::string& key, int level, STAT stat);
    // 1 outside the main world.
    static Tessary::BigNum GetDismantleATkPetStat(WorldType wType);
    static Tessary::BigNum GetUpgradePowerPetStat(WorldType wType);
    static Tessary::BigNum GetSaleCapacityPetStat(WorldType wType);
};
