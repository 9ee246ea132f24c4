/*
 * Forwards the game's store calls to one IAP::InApp kept in a function-local static, built on
 * first use and swapped for a fresh one by Reset. Callbacks are moved along the way, so the store
 * object holds them once a call has been forwarded.
 */
#include "services/InAppManager.h"

#include <memory>
#include <utility>

#include "Tessary/Singleton/SingletonRegistry.h"
#include "services/InApp.h"

namespace {

struct InAppState {
    std::unique_ptr<IAP::IIAP> Iap = std::make_unique<IAP::InApp>();
};

InAppState& InAppS() {
    static InAppState s;
    // The static initialiser enrols Reset once, at the first use of the store, however many calls
    // follow.
    static const bool enrolled = (Tessary::SingletonRegistry::Enrol(&InAppManager::Reset), true);
    (void)enrolled;
    return s;
}

}  // namespace

IAP::IIAP& InAppManager::Iap() { return *InAppS().Iap; }

void InAppManager::Initialize() { Iap().Initialize(); }
bool InAppManager::IsInitialized() { return Iap().IsInitialized(); }
bool InAppManager::HasAnswered() { return Iap().HasAnswered(); }

void InAppManager::OnPurchase(const std::string& id,
                              std::function<void(IAP::PurchaseResult, const std::string& product)> onPurchase) {
    Iap().OnPurchase(id, std::move(onPurchase));
}

void InAppManager::Restore(std::function<void(const std::string&)> onRestore, std::function<void(bool)> onComplete) {
    Iap().OnRestore(std::move(onRestore), std::move(onComplete));
}

std::string InAppManager::GetProductsLocalizedPrice(const std::string& id) { return Iap().GetProductLocalizedPrice(id); }

std::string InAppManager::GetProductsLocalizedPrice(const std::string& id, float discountRate) {
    return Iap().GetProductLocalizedPrice(id, discountRate);
}

const platform::StoreService::Product* InAppManager::GetProduct(const std::string& id) { return Iap().GetProduct(id); }

// The old store goes together with a purchase callback it still holds, so a reference from Iap()
// must not be kept across this. The new store starts uninitialised.
void InAppManager::Reset() { InAppS() = InAppState{}; }
