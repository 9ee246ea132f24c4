#pragma once

#include "Tessary/Util/EnumNames.h"

// The tool of a manufacture floor; None on every other factory.
enum class ManufactureType : int {
    None = 0,
    Hammer = 1,
    Welder = 2,
    FlameThrower = 3,
    Drill = 4,
    Chainsaw = 5,
    Grinder = 6,
    Laser = 7,
};
TESSARY_ENUM(ManufactureType, None, Hammer, Welder, FlameThrower, Drill, Chainsaw, Grinder, Laser)
