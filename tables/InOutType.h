#pragma once

#include <cstdint>

#include "Tessary/Util/EnumNames.h"

// How a story speaker enters, stays or leaves with a line.
enum class InOutType : int32_t {
    None = 0,
    In = 1,
    Out = 2,
    Exist = 3,
    KnockBack = 4,
    Move = 5,
};
TESSARY_ENUM(InOutType, None, In, Out, Exist, KnockBack, Move)
