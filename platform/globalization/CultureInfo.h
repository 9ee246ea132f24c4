#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// A specific culture of the platform's locale data (a language with a region, "ko_KR"): its region's currency
// and its currency format.
class CultureInfo {
public:
    // The first specific culture, in the platform's own order, whose region pays in the ISO 4217 currency
    // (any letter case); none when no region does. Walks every culture: callers keep what they get.
    static std::optional<CultureInfo> ForCurrency(std::string_view isoCurrencyCode);

    const std::string& name() const { return name_; }
    // The region's ISO currency code ("KRW").
    const std::string& isoCurrencySymbol() const { return currency_; }
    // The amount in the culture's currency format: its symbol, grouping and the currency's decimals ("₩5,000").
    std::string FormatCurrency(double amount) const;

private:
    CultureInfo(std::string name, std::string currency) : name_(std::move(name)), currency_(std::move(currency)) {}

    std::string name_;
    std::string currency_;
};

}  // namespace platform
