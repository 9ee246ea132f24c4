#pragma once

#include <functional>
#include <string>

#include "kinds/PurchaseResult.h"
#include "rules/eResult.h"

// What the payment steps ask of the advert provider and the store, and the purchase events they report. The
// services implement it.
class IPayments {
public:
    virtual ~IPayments() = default;
    // onComplete gets Success or Failure once for each request that reaches the provider or the local grant.
    virtual void ShowRewardVideoAds(const std::string& impression, std::function<void(eResult)> onComplete) = 0;
    // onPurchase gets the store's one answer with the product id (empty when nothing was bought).
    virtual void OnPurchase(const std::string& inappKey,
                            std::function<void(IAP::PurchaseResult, const std::string& product)> onPurchase) = 0;

    virtual void SendPurchaseTry(const std::string& shopKey) = 0;
    virtual void SendPurchaseSuccess(const std::string& inappKey, const std::string& productId) = 0;
    virtual void SendPurchaseFail(const std::string& inappKey) = 0;
};
