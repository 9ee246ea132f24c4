#pragma once

#include <string>

#include "world/FactoryType.h"
#include "world/ManufactureType.h"
#include "world/STAT.h"

// Factory rules.
struct Logic_Factory {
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
};
