#pragma once

#include <string>

#include "kinds/FactoryType.h"
#include "kinds/ManufactureType.h"

// The shown names of the factory kinds, in the player's language; the table rows and the factory rules both name
// their factories through these.
namespace FactoryNames {

// "<kind> <line>", the kind being the tool's name for a manufacture floor; std::out_of_range for a kind outside
// Dismantle to Pachinko.
std::string TypeName(FactoryType type, ManufactureType manufactureType);
// The tool's name; std::invalid_argument for None or a value outside the tools.
std::string ManufactureName(ManufactureType t);
// The kind's name on manager cards; std::out_of_range for a kind outside Dismantle to Pachinko.
std::string ManagerTypeName(FactoryType type);

}  // namespace FactoryNames
