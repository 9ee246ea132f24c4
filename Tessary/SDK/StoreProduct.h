#pragma once

#include <string>

namespace Tessary {

// A store product as a purchase reports it to the social and attribution SDKs.
struct StoreProduct {
    std::string storeId;       // the store's identifier of the product
    std::string definitionId;  // the game's product id
    std::string type;          // the product type's name (Consumable, NonConsumable, Subscription)
    std::string decimalPrice;  // the price as the store's decimal text
    double localizedPrice = 0.0;
    std::string isoCurrencyCode;
};

}  // namespace Tessary
