#pragma once

#include <optional>
#include <string>

// The package discount that a world's start-up offers. The rules layer's Logic_Shop implements it.
class IDiscountPackage {
public:
    virtual ~IDiscountPackage() = default;
    // The product key of the running or newly started discount; none when there is no package to offer.
    virtual std::optional<std::string> GetDiscountPackage() = 0;
};
