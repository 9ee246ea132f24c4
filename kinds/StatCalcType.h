#pragma once

#include "Tessary/Util/EnumNames.h"

// How several effect values of one stat combine: products of (1 - v) or (1 + v), a sum, or a plain product.
enum class StatCalcType : int { DecMul = 0, IncMul = 1, Sum = 2, Mul = 3 };
TESSARY_ENUM(StatCalcType, DecMul, IncMul, Sum, Mul)
