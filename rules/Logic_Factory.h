#pragma once

#include <string>

#include "world/FactoryType.h"
#include "world/ManufactureType.h"

// Factory rules. For now the labels of factory kinds that the tables and screens show.
struct Logic_Factory {
    // "<kind> <line>", the kind being the tool's name for a manufacture floor; std::out_of_range for a kind outside
    // Dismantle to Pachinko.
    static std::string GetFactoryTypeName(FactoryType type, ManufactureType manufactureType);
    // The tool's name; std::invalid_argument for None or a value outside the tools.
    static std::string GetManufactureType(ManufactureType t);
    // The kind's name on manager cards; std::out_of_range for a kind outside Dismantle to Pachinko.
    static std::string GetManagerFactoryTypeName(FactoryType type);
};
