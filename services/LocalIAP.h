#pragma once

#include "services/IIAP.h"

namespace IAP {

// A store that needs none: every purchase succeeds at once and prices come from the shop rows in dollars.
// Nothing selects it; the game always buys through the real store.
class LocalIAP : public IIAP {
public:
    void Initialize() override {}
    bool IsInitialized() const override { return true; }
    const platform::StoreService::Product* GetProduct(const std::string&) const override { return nullptr; }
    bool IsRestoreProduct(const std::string&) const override { return false; }
    void OnPurchase(const std::string& id, OnPurchaseCallback onPurchase) override;
    void OnRestore(std::function<void(const std::string& productId)> onRestore,
                   std::function<void(bool)> onRestoreComplete) override;
    std::string GetProductLocalizedPrice(const std::string& id) override;
    // The row's price before the discount; the rate is not used.
    std::string GetProductLocalizedPrice(const std::string& id, float discountRate) override;
    bool HasAnswered() const override { return true; }

    // The shop row's key of the in-app row; empty without one.
    static std::string GetShopKey(const std::string& id);
};

}  // namespace IAP
