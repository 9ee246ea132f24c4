#pragma once

#include "Tessary/Util/EnumNames.h"

// The kind of a world: the main line or one of the three timed event worlds. The event number of the schedule and
// the records is the value of the event world.
enum class WorldType : int { Main = 0, GoldMine = 1, Galaxy = 2, DiamondMine = 3 };
TESSARY_ENUM(WorldType, Main, GoldMine, Galaxy, DiamondMine)
