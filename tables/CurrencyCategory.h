#pragma once

#include <cstdint>

#include "Tessary/Util/EnumNames.h"

// How a price in a currency is paid: nothing, a watched advert, a store purchase, whole units of a counted asset
// or a big-number amount.
enum class CurrencyCategory : int32_t { Free = 0, Ads = 1, Cash = 2, Asset = 3, Bigset = 4 };
TESSARY_ENUM(CurrencyCategory, Free, Ads, Cash, Asset, Bigset)
