#pragma once

#include <cstdint>

#include "Tessary/Util/EnumNames.h"

namespace IAP {

// The store's answer to a purchase: bought now, found bought before (restored), or not bought.
enum class PurchaseResult : int32_t { Purchase = 0, Restore = 1, Failed = 2 };

}  // namespace IAP

TESSARY_ENUM(IAP::PurchaseResult, Purchase, Restore, Failed)
