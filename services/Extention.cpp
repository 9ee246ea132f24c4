/*
 * Works out the price before a discount from the store's current price and writes it as currency
 * text.
 */
#include "services/Extention.h"

#include <cstdio>
#include <cstdlib>

#include "Tessary/Text/StringFormat.h"

namespace IAP {

namespace {

// A single-precision value as a decimal takes it: rounded to seven significant digits (0.9f is 0.9).
double AsDecimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return std::strtod(text, nullptr);
}

}  // namespace

std::string Extention::GetLocalizePriceOnDiscount(const platform::StoreService::Product& product, float discountRate) {
    // At 10 percent the factor is 0.9, so a price of 9 gives 10. At 100 percent it is 0, and the
    // price is kept as it is instead of being divided by zero.
    const double factor = AsDecimal(1.0f - discountRate * 0.01f);
    const double amount = factor != 0.0 ? product.localizedPrice / factor : product.localizedPrice;
    if (const auto culture = GetCultureInfo(product.isoCurrencyCode)) return culture->FormatCurrency(amount);
    return Tessary::StringFormat::Format("{0:0.#}", amount);
}

std::optional<platform::CultureInfo> Extention::GetCultureInfo(const std::string& currencyCode) {
    return platform::CultureInfo::ForCurrency(currencyCode);
}

}  // namespace IAP
