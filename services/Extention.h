#pragma once

#include <optional>
#include <string>

#include "platform/globalization/CultureInfo.h"
#include "platform/sdk/StoreService.h"

namespace IAP {

// Price texts the store does not give itself.
class Extention {
public:
    // The price before a discount of discountRate percent, in the currency format of the first culture whose
    // region pays in the product's currency; "{0:0.#}" of the amount when no culture does.
    static std::string GetLocalizePriceOnDiscount(const platform::StoreService::Product& product, float discountRate);
    static std::optional<platform::CultureInfo> GetCultureInfo(const std::string& currencyCode);
};

}  // namespace IAP
