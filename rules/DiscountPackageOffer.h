#pragma once

#include "rules/IDiscountPackage.h"

// The world start's door to the shop rules' discount offer.
class DiscountPackageOffer : public IDiscountPackage {
public:
    std::optional<std::string> GetDiscountPackage() override;
};
