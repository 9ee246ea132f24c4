#pragma once

#include <cstdint>

#include "Tessary/Util/EnumTraits.h"

// The kind of a world: the main line or one of the three timed event worlds. The event schedule's event number is
// this value.
enum class WorldType : int32_t { Main = 0, GoldMine = 1, Galaxy = 2, DiamondMine = 3 };
TESSARY_ENUM(WorldType, Main, GoldMine, Galaxy, DiamondMine)
