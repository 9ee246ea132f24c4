#pragma once

#include <cstdint>

#include "Tessary/Util/EnumNames.h"

// What the purchase confirmation asks about: a shop product, or the next gold-rush manager seat.
enum class PurchaseConfirmType : int32_t { Shop = 0, ManagerSlot = 1 };
TESSARY_ENUM(PurchaseConfirmType, Shop, ManagerSlot)
