#pragma once

#include <functional>
#include <string>

#include "platform/sdk/StoreService.h"
#include "kinds/PurchaseResult.h"

namespace IAP {
class IIAP;
}

// The game's entry to the store: it starts the store at the title, starts purchases, answers restores and gives
// the shop its price texts, each forwarded to the store implementation (always IAP::InApp).
class InAppManager {
public:
    static void Initialize();
    // Whether the store started; false for the run when it did not.
    static bool IsInitialized();
    // Whether the store has answered its start, either way.
    static bool HasAnswered();
    // onPurchase gets the store's one answer with the product id (empty when nothing was bought).
    static void OnPurchase(const std::string& id,
                           std::function<void(IAP::PurchaseResult, const std::string& product)> onPurchase);
    static void Restore(std::function<void(const std::string& productId)> onRestore,
                        std::function<void(bool)> onComplete);
    // The store's price text; empty when the store has none.
    static std::string GetProductsLocalizedPrice(const std::string& id);
    // The price before a discount, fixed for the run by the first rate asked for.
    static std::string GetProductsLocalizedPrice(const std::string& id, float discountRate);
    static const platform::StoreService::Product* GetProduct(const std::string& id);

    static IAP::IIAP& Iap();
    static void Reset();
};
