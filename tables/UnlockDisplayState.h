#pragma once

#include <cstdint>

#include "Tessary/Util/EnumNames.h"

// When the new-content popup of an unlock is shown.
enum class UnlockDisplayState : int32_t {
    WorldEnter = 0,
    TownEnter = 1,
};
TESSARY_ENUM(UnlockDisplayState, WorldEnter, TownEnter)
