#pragma once

#include <string>

#include "Tessary/BigNum/BigNum.h"

#include "world/FactoryType.h"
#include "world/ManufactureType.h"

// Factory rules: the labels of factory kinds, level-up prices and automation.
struct Logic_Factory {
    // "<kind> <line>", the kind being the tool's name for a manufacture floor; std::out_of_range for a kind outside
    // Dismantle to Pachinko.
    static std::string GetFactoryTypeName(FactoryType type, ManufactureType manufactureType);
    // The tool's name; std::invalid_argument for None or a value outside the tools.
    static std::string GetManufactureType(ManufactureType t);
    // The kind's name on manager cards; std::out_of_range for a kind outside Dismantle to Pachinko.
    static std::string GetManagerFactoryTypeName(FactoryType type);

    // The price of lvUpCount levels from curLv: the geometric sum of the single-level prices, times the placed
    // managers' and the research's factors, truncated, at least 1.
    static Tessary::BigNum GetLvUpCost(const std::string& facKey, int curLv, int lvUpCount);
    // The manager level that makes the factory run by itself at its current evolution level (past the row's list,
    // its last entry; 0 for a row without one).
    static int GetRequireAutoLv(const std::string& facKey);
    // A placed manager of at least the required level runs the factory.
    static bool IsFactoryAuto(const std::string& facKey);
};
