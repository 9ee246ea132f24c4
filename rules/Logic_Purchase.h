#pragma once

#include <functional>
#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "kinds/Contents.h"
#include "rules/eResult.h"
#include "kinds/PurchaseResult.h"
#include "tables/CurrencyType.h"

// The payment steps of every priced action: a rewarded advert, a store purchase, an integer or a big-number
// currency, each ending in one result callback at most, and the "not enough" toasts. Nothing is granted here.
struct Logic_Purchase {
    using ResultCallback = std::function<void(eResult)>;

    // Owned no-ads: succeeds at once. Otherwise saves, checks the connection behind the loading overlay and shows
    // the advert; only an earned reward calls back. Offline: a toast and no callback.
    static void OnAdsPurchase(const std::string& impression, ResultCallback resultCallback);
    static void OnShowAdComplete(eResult result);
    // The store's answer becomes Success (bought or restored) or Failure; the state is saved after each answer.
    static void OnCashPurchase(const std::string& shopKey, Contents contents, const std::string& inappKey,
                               ResultCallback resultCallback);
    // The same, handing on which answer the store gave (a restore is not a new purchase).
    static void OnCashPurchase(const std::string& shopKey, Contents contents, const std::string& inappKey,
                               std::function<void(eResult, IAP::PurchaseResult)> answered);
    static void OnAssetPurchase(const std::string& target, Contents contents, CurrencyType currency, int price,
                                ResultCallback resultCallBack);
    static void OnBigSetPurchase(const std::string& target, Contents contents, CurrencyType currency,
                                 const Tessary::BigNum& price, ResultCallback resultCallBack);
    static bool HasEnoughAsset(const std::string& assetKind, int price);
    static bool HasEnoughBigset(const std::string& bigsetKind, const Tessary::BigNum& price);
    // std::out_of_range for a currency category outside Free to Bigset.
    static void ToastNotEnoughAsset(CurrencyType type);
};
