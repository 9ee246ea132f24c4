#pragma once

#include <cstdint>

#include "Tessary/Util/EnumTraits.h"

// How stat values combine into a factor.
enum class StatCalcType : int32_t {
    DecMul = 0,
    IncMul = 1,
    Sum = 2,
    Mul = 3,
};
TESSARY_ENUM(StatCalcType, DecMul, IncMul, Sum, Mul)
