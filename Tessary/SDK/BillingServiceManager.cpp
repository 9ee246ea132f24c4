#include "Tessary/SDK/BillingServiceManager.h"

#include "platform/sdk/StoreService.h"

namespace Tessary {

namespace {

// The desktop store has no billing of its own.
constexpr bool BILLING_AVAILABLE = false;

}  // namespace

BillingServiceManager::BillingServiceManager() {
    if (BILLING_AVAILABLE) billingService = std::make_unique<BillingService>();
}

void BillingServiceManager::Initialize() { platform::StoreService::Initialize({}, nullptr); }
bool BillingServiceManager::CanPurchase() const { return billingService != nullptr; }
// A product the store does not list is not purchased; the desktop store lists none.
bool BillingServiceManager::IsPurchased(const std::string& key) const { return GetProduct(key).has_value(); }
std::optional<std::string> BillingServiceManager::GetProduct(const std::string& key) const {
    (void)key;  // the desktop store lists no products
    return std::nullopt;
}
std::string BillingServiceManager::GetProductLocalizePrice(const std::string& key) const {
    (void)key;  // no listed product, so no price text
    return std::string();
}

void BillingServiceManager::OnPurchase(const std::string& productID, std::function<void(bool)> onPurchase) {
    platform::StoreService::Purchase(
        productID, [onPurchase = std::move(onPurchase)](platform::StoreService::PurchaseAnswer answer,
                                                         const std::string&, const std::string&) {
            // Only a failed transaction answers, as the kit reports it.
            if (answer == platform::StoreService::PurchaseAnswer::Failed && onPurchase) onPurchase(false);
        });
}

void BillingServiceManager::OnRestore(std::function<void(const std::string&)> onRestore) {
    (void)onRestore;  // nothing to restore, and the answer is forgotten in every case
}

void BillingServiceManager::Clear() {
    billingService.reset();
    Singleton<BillingServiceManager>::Clear();
}

}  // namespace Tessary
