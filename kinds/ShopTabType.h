#pragma once

#include <cstdint>

#include "Tessary/Util/EnumNames.h"

// The shop tab that lists a product.
enum class ShopTabType : int32_t { Package = 0, Hire = 1, Asset = 2 };
TESSARY_ENUM(ShopTabType, Package, Hire, Asset)
