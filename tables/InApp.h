#pragma once

#include <string>
#include <vector>

#include "tables/StoreProductType.h"
#include "tables/generated/TablesInApp.h"

// The in-app rows as the store is set up with them.
namespace Tables::InApp {

// The store's name of each id column.
inline constexpr const char* APPLE_STORE = "AppleAppStore";
inline constexpr const char* GOOGLE_STORE = "GooglePlay";

struct StoreProduct {
    std::string key;
    StoreProductType type = StoreProductType::Consumable;
    std::string googleId;
    std::string appleId;
};

// Every product to register with the store, in sheet order. A row without a Google id or without a known kind is
// reported and left out; the others are still registered.
std::vector<StoreProduct> GetStoreProducts();

}  // namespace Tables::InApp
