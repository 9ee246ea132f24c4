#pragma once

#include <cstdint>

#include "Tessary/Util/EnumNames.h"

// How a product expires; carried in the shop rows.
enum class ExpireType : int32_t { None = 0, OpenTs = 1, Buy = 2 };
TESSARY_ENUM(ExpireType, None, OpenTs, Buy)
