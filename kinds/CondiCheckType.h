#pragma once

#include <cstdint>

#include "Tessary/Util/EnumNames.h"

// Whether a condition's values add up from the start (Add) or stand for the present value (Current).
enum class CondiCheckType : int32_t {
    Add = 0,
    Current = 1,
};
TESSARY_ENUM(CondiCheckType, Add, Current)
