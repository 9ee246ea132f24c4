#pragma once

#include <cstdint>

#include "Tessary/Util/EnumNames.h"

// The store's kinds of in-app product, by the names the in-app rows write.
enum class StoreProductType : int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };
TESSARY_ENUM(StoreProductType, Consumable, NonConsumable, Subscription)
