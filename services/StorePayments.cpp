/*
 * Routes the steps of a payment to three static managers: adverts to AdsManager, purchases to
 * InAppManager and events to LogManager. OnPurchase sends no event itself; the caller learns the
 * result in its callback and reports the try, success or failure through the separate calls.
 */
#include "services/StorePayments.h"

#include <utility>

#include "services/AdsManager.h"
#include "services/InAppManager.h"
#include "services/LogManager.h"

void StorePayments::ShowRewardVideoAds(const std::string& impression, std::function<void(eResult)> onComplete) {
    AdsManager::ShowRewardVideoAds(impression, std::move(onComplete));
}

void StorePayments::OnPurchase(const std::string& inappKey,
                               std::function<void(IAP::PurchaseResult, const std::string& product)> onPurchase) {
    InAppManager::OnPurchase(inappKey, std::move(onPurchase));
}

// The try goes out under the shop key, the two outcomes under the in-app key. Both are plain
// strings, so the compiler does not catch a swap.
void StorePayments::SendPurchaseTry(const std::string& shopKey) { LogManager::Send_IAP_TRY(shopKey); }

void StorePayments::SendPurchaseSuccess(const std::string& inappKey, const std::string& productId) {
    LogManager::Send_IAP_SUCCESS(inappKey, productId);
}

void StorePayments::SendPurchaseFail(const std::string& inappKey) { LogManager::Send_IAP_FAIL(inappKey); }
