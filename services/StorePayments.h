#pragma once

#include "rules/IPayments.h"

// The payment steps' adverts and purchases through the advert and store managers, their events through the
// analytics manager.
class StorePayments : public IPayments {
public:
    void ShowRewardVideoAds(const std::string& impression, std::function<void(eResult)> onComplete) override;
    void OnPurchase(const std::string& inappKey,
                    std::function<void(IAP::PurchaseResult, const std::string& product)> onPurchase) override;
    void SendPurchaseTry(const std::string& shopKey) override;
    void SendPurchaseSuccess(const std::string& inappKey, const std::string& productId) override;
    void SendPurchaseFail(const std::string& inappKey) override;
};
