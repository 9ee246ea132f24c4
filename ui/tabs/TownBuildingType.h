#pragma once

#include <cstdint>

#include "Tessary/Util/EnumTraits.h"

// The buildings of the town tab.
enum class TownBuildingType : int32_t { GoldFactory = 0, Library = 1, Laboratory = 2 };
TESSARY_ENUM(TownBuildingType, GoldFactory, Library, Laboratory)
