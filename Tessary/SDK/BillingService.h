#pragma once

#include <functional>
#include <string>

namespace Tessary {

// The pending answers of the framework's store billing.
class BillingService {
public:
    std::function<void(bool)> onPurchase;
    std::function<void(const std::string& productId)> onRestore;
};

}  // namespace Tessary
