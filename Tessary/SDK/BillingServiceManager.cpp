#include "Tessary/SDK/BillingServiceManager.h"

namespace Tessary {

namespace {

// The desktop store has no billing of its own.
constexpr bool BILLING_AVAILABLE = false;

}  // namespace

BillingServiceManager::BillingServiceManager() {
    if (BILLING_AVAILABLE) billingService = std::make_unique<BillingService>();
}

// The native kit's billing is not on a desktop; the game's store is set up by its in-app manager.
void BillingServiceManager::Initialize() {}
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
    (void)productID;
    // Without the kit's billing every transaction fails, and only a failed transaction answers.
    if (onPurchase) onPurchase(false);
}

void BillingServiceManager::OnRestore(std::function<void(const std::string&)> onRestore) {
    (void)onRestore;  // nothing to restore, and the answer is forgotten in every case
}

void BillingServiceManager::Clear() {
    billingService.reset();
    Singleton<BillingServiceManager>::Clear();
}

}  // namespace Tessary
