#pragma once

#include <cstdint>

#include "Tessary/Util/EnumTraits.h"

// Kinds of profile badge.
enum class BadgeType : int32_t {
    Package = 0,
};
TESSARY_ENUM(BadgeType, Package)
