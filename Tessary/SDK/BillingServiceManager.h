#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Tessary/SDK/BillingService.h"
#include "Tessary/Singleton/Singleton.h"

namespace Tessary {

// The framework's store billing over the store stand-in; the game buys through its own in-app manager and calls
// none of this. A desktop store offers no products and cannot take payments, so there is no billing service:
// every purchase answers false and a restore restores nothing.
class BillingServiceManager : public Singleton<BillingServiceManager> {
public:
    BillingServiceManager();

    void Initialize();
    bool CanPurchase() const;
    bool IsPurchased(const std::string& key) const;
    // The store's product id when the store lists it.
    std::optional<std::string> GetProduct(const std::string& key) const;
    std::string GetProductLocalizePrice(const std::string& key) const;
    void OnPurchase(const std::string& productID, std::function<void(bool)> onPurchase);
    void OnRestore(std::function<void(const std::string&)> onRestore);
    void Clear() override;

    const BillingService* billing() const { return billingService.get(); }

private:
    std::unique_ptr<BillingService> billingService;  // made only when the store billing is available
};

}  // namespace Tessary
