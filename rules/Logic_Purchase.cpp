/*
 * Takes payment for priced actions and reports the outcome through the caller's callback. The
 * advert route runs from OnAdsPurchase through a connection check to ShowAdvert, and an earned
 * reward passes through OnShowAdComplete before the caller hears of it. The cash route waits
 * behind a loading overlay for the store and translates its answer. The two currency routes
 * compare balance and price, charge, and answer before they return. Balances live in the player's
 * records, which have to be open before a balance is read.
 */
#include "rules/Logic_Purchase.h"

#include <stdexcept>

#include "Tessary/Text/StringEx.h"
#include "flow/InternetVerifyer.h"
#include "flow/ToastNotice.h"
#include "flow/UILoadingEx.h"
#include "Tessary/Log/LogEx.h"
#include "rules/CondiManager.h"
#include "rules/IPayments.h"
#include "rules/RuleNeighbours.h"
#include "tables/Currency.h"
#include "tables/TableCurrencyData.h"
#include "userdata/Asset.h"
#include "userdata/Bigset.h"
#include "userdata/RewardEtc.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

using Tessary::BigNum;

namespace {

// Seconds handed to the loading overlay as its limit. The advert one spans only the connection
// check, because the overlay is hidden before the advert opens; the cash one spans the whole wait
// for the store.
constexpr float ADS_LOADING_MAX_SEC = 15.0f;
constexpr float CASH_LOADING_MAX_SEC = 300.0f;

UserData::UserDataCore& PurchaseCore() {
    // A closed player becomes an exception here, so callers can chain on the returned reference
    // without a null test.
    UserData::UserDataCore* core = User::data();
    if (!core) throw std::logic_error("payments need the player's records, and none are open");
    return *core;
}

// Runs once the connection is confirmed. A missing provider and a result other than Success both
// end without a callback, so a caller must not wait for an answer to clean up.
void ShowAdvert(const std::string& impression, Logic_Purchase::ResultCallback resultCallback) {
    IPayments* payments = RuleNeighbours::payments();
    if (payments == nullptr) {
        // No provider to show it: as an advert that was not watched.
        LogEx::E(Log::GD, "no advert provider is registered for " + impression);
        return;
    }
    payments->ShowRewardVideoAds(impression, [resultCallback = std::move(resultCallback)](eResult result) {
        if (result != eResult::Success) return;
        // The watch is counted and saved before the caller's callback runs.
        Logic_Purchase::OnShowAdComplete(eResult::Success);
        if (resultCallback) resultCallback(eResult::Success);
    });
}

}  // namespace

void Logic_Purchase::OnAdsPurchase(const std::string& impression, ResultCallback resultCallback) {
    // An owner of no-ads still counts as having watched: the same condition is raised, and the
    // callback runs before this method returns.
    if (PurchaseCore().rewardEtc()->HasNoAds()) {
        OnShowAdComplete(eResult::Success);
        if (resultCallback) resultCallback(eResult::Success);
        return;
    }
    User::Save();
    UILoadingEx::Show(ADS_LOADING_MAX_SEC, nullptr);
    // The lambda is mutable because it moves the callback out of its own capture, so it is good
    // for one call only.
    auto answered = [impression, resultCallback = std::move(resultCallback)](bool connected) mutable {
        UILoadingEx::Hide();
        if (!connected) {
            ToastNotice::Send(StringEx::ToLang("Lo_Internet_NotConnected"));
            return;
        }
        ShowAdvert(impression, std::move(resultCallback));
    };
    InternetVerifyer* verifyer = InternetVerifyer::In();
    if (verifyer == nullptr) {
        // Nothing can tell that the device is online: it counts as offline.
        answered(false);
        return;
    }
    verifyer->IsConnected(std::move(answered));
}

// Shared end of both successful advert paths, with and without a real advert. The save happens
// even when no condition manager exists.
void Logic_Purchase::OnShowAdComplete(eResult result) {
    if (result != eResult::Success) return;
    if (CondiManager* conditions = CondiManager::In()) {
        conditions->BroadCast(CondiCategory::ADS, std::string(), CondiAction::Watch, CondiCheckType::Add, BigNum(1));
    }
    User::Save();
}

void Logic_Purchase::OnCashPurchase(const std::string& shopKey, Contents contents, const std::string& inappKey,
                                    ResultCallback resultCallback) {
    // The two-argument lambda does not fit ResultCallback, so this call picks the other overload
    // and does not recurse. The wrapper itself is never empty, hence the null test on the inner
    // callback.
    OnCashPurchase(shopKey, contents, inappKey,
                   [resultCallback = std::move(resultCallback)](eResult result, IAP::PurchaseResult) {
                       if (resultCallback) resultCallback(result);
                   });
}

void Logic_Purchase::OnCashPurchase(const std::string& shopKey, Contents, const std::string& inappKey,
                                    std::function<void(eResult, IAP::PurchaseResult)> answered) {
    UILoadingEx::Show(CASH_LOADING_MAX_SEC, nullptr);
    IPayments* payments = RuleNeighbours::payments();
    if (payments == nullptr) {
        // No store to ask: the purchase fails, as a store that refused it.
        LogEx::E(Log::GD, "no store is registered for " + inappKey);
        UILoadingEx::Hide();
        if (answered) answered(eResult::Failure, IAP::PurchaseResult::Failed);
        return;
    }
    // Reported before the store is asked, so the attempt precedes its outcome even if the store
    // answers at once.
    payments->SendPurchaseTry(shopKey);
    payments->OnPurchase(
        inappKey, [inappKey, answered = std::move(answered)](IAP::PurchaseResult result, const std::string& product) {
            UILoadingEx::Hide();
            // Looked up again instead of captured, since the answer can come long after the
            // request and the provider may be gone by then.
            IPayments* log = RuleNeighbours::payments();
            switch (result) {
                case IAP::PurchaseResult::Failed:
                    if (answered) answered(eResult::Failure, result);
                    if (log) log->SendPurchaseFail(inappKey);
                    break;
                // A restore is a success for the caller but sends no success report; that report
                // is kept for new purchases.
                case IAP::PurchaseResult::Restore:
                    if (answered) answered(eResult::Success, result);
                    break;
                case IAP::PurchaseResult::Purchase:
                    if (answered) answered(eResult::Success, result);
                    if (log) log->SendPurchaseSuccess(inappKey, product);
                    break;
            }
            // Comes after the callback, so that what the callback changed in the records is part
            // of this save.
            User::Save();
        });
}

void Logic_Purchase::OnAssetPurchase(const std::string&, Contents contents, CurrencyType currency, int price,
                                     ResultCallback resultCallBack) {
    // The enumerator's name doubles as the key of the balance, so renaming a currency would look
    // up a different record.
    const std::string kind = Tessary::EnumToString(currency);
    if (PurchaseCore().asset()->HasEnough(kind, price)) {
        // The charge precedes the callback, so whatever the callback hands out has been paid for.
        User::SubAsset(kind, price, contents);
        if (resultCallBack) resultCallBack(eResult::Success);
        return;
    }
    if (resultCallBack) resultCallBack(eResult::Failure);
    ToastNotEnoughAsset(currency);
}

// Same steps as OnAssetPurchase, against the separate record of big-number balances.
void Logic_Purchase::OnBigSetPurchase(const std::string&, Contents contents, CurrencyType currency, const BigNum& price,
                                      ResultCallback resultCallBack) {
    const std::string kind = Tessary::EnumToString(currency);
    if (PurchaseCore().bigset()->HasEnough(kind, price)) {
        User::SubBigset(kind, price, contents);
        if (resultCallBack) resultCallBack(eResult::Success);
        return;
    }
    if (resultCallBack) resultCallBack(eResult::Failure);
    ToastNotEnoughAsset(currency);
}

// Tests without charging, and takes the record key itself instead of a currency.
bool Logic_Purchase::HasEnoughAsset(const std::string& assetKind, int price) {
    return PurchaseCore().asset()->HasEnough(assetKind, price);
}

bool Logic_Purchase::HasEnoughBigset(const std::string& bigsetKind, const BigNum& price) {
    return PurchaseCore().bigset()->HasEnough(bigsetKind, price);
}

void Logic_Purchase::ToastNotEnoughAsset(CurrencyType type) {
    // The currency's table row decides the message; a currency without a row shows none.
    const Tessary::Table::TableCurrencyData* row = Tables::Currency::Get(type);
    if (!row) return;
    std::string key;
    switch (row->category()) {
        case CurrencyCategory::Free:
        case CurrencyCategory::Ads:
        case CurrencyCategory::Cash:
            return;
        case CurrencyCategory::Asset:
            // Gem has its own text, and other currencies of this category share one.
            key = type == CurrencyType::Gem ? "Lo_Toast_GemLack" : "Lo_Toast_WealthLack";
            break;
        case CurrencyCategory::Bigset:
            if (type == CurrencyType::Money || type == CurrencyType::PackerMoney) key = "Lo_Toast_MoneyLack";
            if (type == CurrencyType::Gold || type == CurrencyType::PackerGold) key = "Lo_Toast_GoldLack";
            // A big-number currency outside the two pairs above has no text, so nothing is shown.
            if (key.empty()) return;
            break;
        default:
            throw std::out_of_range("category: " + std::to_string(static_cast<int>(row->category())));
    }
    ToastNotice::Send(StringEx::ToLang(key));
}
