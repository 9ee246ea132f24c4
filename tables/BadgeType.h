#pragma once

#include <cstdint>

#include "Tessary/Util/EnumNames.h"

// Kinds of profile badge.
enum class BadgeType : int32_t {
    Package = 0,
};
TESSARY_ENUM(BadgeType, Package)
