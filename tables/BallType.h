#pragma once

#include <cstdint>

#include "Tessary/Util/EnumNames.h"

// A pachinko ball; the value is its reward multiplier.
enum class BallType : int32_t {
    X1 = 1,
    X2 = 2,
    X3 = 3,
};
TESSARY_ENUM(BallType, X1, X2, X3)
