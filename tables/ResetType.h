#pragma once

#include <cstdint>

#include "Tessary/Util/EnumNames.h"

// When a product's buy record is discarded.
enum class ResetType : int32_t { None = 0, BuyTs = 1, Day = 2, Week = 3, Month = 4 };
TESSARY_ENUM(ResetType, None, BuyTs, Day, Week, Month)
