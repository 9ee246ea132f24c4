#pragma once

#include <functional>
#include <string>

#include "services/PurchaseResult.h"

// The game's entry to the store: every in-app product is registered at the title; ready once the store has
// answered.
class InAppManager {
public:
    static void Initialize();
    static bool IsInitialized();
    // Buys the store product; onPurchase gets the store's one answer with the product id.
    static void OnPurchase(const std::string& id,
                           std::function<void(IAP::PurchaseResult, const std::string& product)> onPurchase);

    static void Reset();
};
