#pragma once

#include <cstdint>

#include "Tessary/Util/EnumNames.h"

// How a hit reached the junk: a manager's plain or critical strike, or the player's tap.
enum class DamageType : int32_t {
    Normal = 0,
    Critical = 1,
    Click = 2,
};
TESSARY_ENUM(DamageType, Normal, Critical, Click);
