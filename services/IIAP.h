#pragma once

#include <functional>
#include <string>

#include "platform/sdk/StoreService.h"
#include "kinds/PurchaseResult.h"

namespace IAP {

// A store as the in-app manager forwards to it. A purchase's answer names the product id, or nothing when no
// product was bought.
class IIAP {
public:
    using OnPurchaseCallback = std::function<void(PurchaseResult, const std::string& product)>;

    virtual ~IIAP() = default;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    // The store's product, or null.
    virtual const platform::StoreService::Product* GetProduct(const std::string& id) const = 0;
    virtual bool IsRestoreProduct(const std::string& productId) const = 0;
    virtual void OnPurchase(const std::string& id, OnPurchaseCallback onPurchase) = 0;
    virtual void OnRestore(std::function<void(const std::string& productId)> onRestore,
                           std::function<void(bool)> onRestoreComplete) = 0;
    virtual std::string GetProductLocalizedPrice(const std::string& id) = 0;
    virtual std::string GetProductLocalizedPrice(const std::string& id, float discountRate) = 0;
    // Whether the store has answered its start, either way: the title waits for this, not for success.
    virtual bool HasAnswered() const = 0;
};

}  // namespace IAP
