/*
 * Turns a shop product row into a payment and, once that succeeds, into a recorded purchase with
 * its rewards. Purchase picks the payment by the currency's category and hands it a handler; on
 * success the handler runs Success, which calls GiveProduct and then shows the reward box or lets
 * the waiting caller go on. A store restore comes in through OnRestoreProduct and ends in the same
 * GiveProduct, so both paths rely on the shop record to tell what was already granted.
 */
#include "rules/Logic_Shop.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "Tessary/Log/LogEx.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "core/time/TimeMan.h"
#include "rules/Logic_Purchase.h"
#include "rules/Logic_Reward.h"
#include "tables/Currency.h"
#include "tables/TableCurrencyData.h"
#include "tables/TableInAppData.h"
#include "tables/TableShopData.h"
#include "tables/generated/TablesInApp.h"
#include "tables/generated/TablesShop.h"
#include "userdata/Pass.h"
#include "userdata/Shop.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

using Tessary::BigNum;
using Tessary::Table::TableShopData;

namespace {

UserData::Shop& ShopRecord() {
    UserData::UserDataCore* core = User::data();
    if (!core) throw std::logic_error("the shop rules need the player's records, and none are open");
    return *core->shop();
}

// The rush pass is owned from its purchase on, whoever asked for it and whatever screen is still open; a restore
// of a pass the shop record already holds marks it too.
void MarkPassOwned(const TableShopData& row) {
    if (row.Contents() != Contents::GoldRushPass) return;
    if (UserData::UserDataCore* core = User::data()) core->pass()->rushPass.PurchasPass();
}

// Holds the answers of GetShopKeys by gacha key. The enrolled callback empties the map, and from
// then on the references that GetShopKeys handed out are no longer valid; until then later
// insertions do not move them.
std::map<std::string, std::vector<std::string>>& Gachas() {
    static std::map<std::string, std::vector<std::string>> gachas;
    static const bool enrolled = (Tessary::SingletonRegistry::Enrol([] { Gachas().clear(); }), true);
    (void)enrolled;
    return gachas;
}

}  // namespace

void Logic_Shop::Purchase(const std::string& productKey, ResultCallback onResult, bool isShowRewardResult, int buyCount,
                          Callback onCompleteReceiveReward) {
    const TableShopData* row = Tables::Shop::Get(productKey);
    const Tessary::Table::TableCurrencyData* currency = row ? Tables::Currency::Get(row->currencyType()) : nullptr;
    if (!row || !currency) {
        if (onResult) onResult(eResult::Failure);
        return;
    }
    const Contents contents = row->Contents();
    // Everything is captured by value because a payment may answer after Purchase has returned and
    // its reference parameters are gone. The grant runs before onResult, so a caller that hears
    // Success finds the rewards already in the player's data.
    auto handler = [productKey, onResult, isShowRewardResult, buyCount, onCompleteReceiveReward](eResult r) {
        if (r == eResult::Success) Success(productKey, isShowRewardResult, buyCount, onCompleteReceiveReward);
        if (onResult) onResult(r);
    };
    // There is no default case: a category outside these five reaches the throw below the switch,
    // with nothing paid and onResult not called.
    switch (currency->category()) {
        case CurrencyCategory::Free:
            handler(eResult::Success);
            return;
        case CurrencyCategory::Ads:
            Logic_Purchase::OnAdsPurchase(row->ADImpression(), handler);
            return;
        case CurrencyCategory::Cash:
            Logic_Purchase::OnCashPurchase(productKey, contents, row->inappKey(),
                                           [productKey, handler, onResult](eResult r, IAP::PurchaseResult answer) {
                                               // A restore of what the shop record already holds was paid and granted
                                               // before.
                                               if (r == eResult::Success && answer == IAP::PurchaseResult::Restore &&
                                                   ShopRecord().IsBought(productKey)) {
                                                   // The handler is bypassed here because it would run
                                                   // GiveProduct and add the rewards a second time.
                                                   // Only the pass mark is set, and onResult still gets
                                                   // Success.
                                                   if (const TableShopData* bought = Tables::Shop::Get(productKey))
                                                       MarkPassOwned(*bought);
                                                   if (onResult) onResult(r);
                                                   return;
                                               }
                                               handler(r);
                                           });
            return;
        case CurrencyCategory::Asset:
            // The amount asked covers the whole order: a price of 20 with a buyCount of 3 asks for
            // 60.
            Logic_Purchase::OnAssetPurchase(std::string(), contents, row->currencyType(),
                                            buyCount * static_cast<int>(row->priceValue()), handler);
            return;
        case CurrencyCategory::Bigset:
            Logic_Purchase::OnBigSetPurchase(std::string(), contents, row->currencyType(),
                                             BigNum(row->priceValue()) * BigNum(buyCount), handler);
            return;
    }
    throw std::out_of_range("category: " + std::to_string(static_cast<int>(currency->category())));
}

void Logic_Shop::Success(const std::string& productKey, bool isShowRewardResult, int buyCount,
                         Callback onCompleteReceiveReward) {
    const TableShopData* row = Tables::Shop::Get(productKey);
    if (!row) return;
    const RewardBox box = GiveProduct(productKey, buyCount);
    if (isShowRewardResult) {
        Logic_Reward::ShowRewardBox(row->gachaReward.key, box, row->rewardDisplayType(), productKey,
                                    std::move(onCompleteReceiveReward));
    } else if (onCompleteReceiveReward) {
        // Nothing is shown that could close: whoever waits goes on now.
        onCompleteReceiveReward();
    }
}

RewardBox Logic_Shop::GiveProduct(const std::string& productKey, int buyCount) {
    const TableShopData* row = Tables::Shop::Get(productKey);
    if (!row) return RewardBox();
    ShopRecord().Buy(productKey);
    MarkPassOwned(*row);
    RewardBox box = PackageToRewardBox(productKey, buyCount);
    box.ToUserData(row->Contents());
    return box;
}

RewardBox Logic_Shop::PackageToRewardBox(const std::string& productKey, int buyCount) {
    RewardBox box;
    PackageToRewardBox(box, productKey, buyCount);
    return box;
}

// Adds to the box it is given without emptying it, so several products can be gathered in one. An
// unknown product leaves the box as it was.
RewardBox& Logic_Shop::PackageToRewardBox(RewardBox& rb, const std::string& product, int buyCount) {
    const TableShopData* row = Tables::Shop::Get(product);
    if (!row) return rb;
    for (const RewardInfo& info : row->rInfos) {
        // The count multiplies the amount that the profit ratio calculation returns: 50 with a
        // buyCount of 3 adds 150 under that key.
        rb.Add(info.key, RewardInfo::CalcProfitRatioAmount(info) * BigNum(buyCount));
    }
    return rb;
}

void Logic_Shop::OnRestoreProduct(const std::string& inappKey) {
    const Tessary::Table::TableInAppData* inapp = Tables::InApp::Get(inappKey);
    if (!inapp) return;
    const std::string& shopKey = inapp->shopKey();
    const TableShopData* row = Tables::Shop::Get(shopKey);
    if (!row) return;
    // This check has to come before GiveProduct, which records the purchase itself; asked
    // afterwards, a first restore would look already granted.
    if (ShopRecord().IsBought(shopKey)) {
        MarkPassOwned(*row);
        return;
    }
    (void)GiveProduct(shopKey, 1);
}

const std::vector<std::string>& Logic_Shop::GetShopKeys(const std::string& gachaKey) {
    auto& gachas = Gachas();
    // A gacha that no product sells is kept too, with an empty list, so the table is walked once
    // per key until the map is cleared.
    if (const auto found = gachas.find(gachaKey); found != gachas.end()) return found->second;
    std::vector<std::string> keys;
    for (const auto& [key, row] : Tables::Shop::datas()) {
        if (row.category() != ShopCategory::ManagerGacha) continue;
        // Relies on the numeric order of CurrencyType: everything up to and including ADS is
        // passed over, so a new currency that players pay with needs a value above ADS to be
        // listed.
        if (static_cast<int>(row.currencyType()) <= static_cast<int>(CurrencyType::ADS)) continue;
        const auto& rewards = row.rewardKeys();
        if (std::find(rewards.begin(), rewards.end(), gachaKey) == rewards.end()) continue;
        keys.push_back(key);
    }
    return gachas.emplace(gachaKey, std::move(keys)).first->second;
}

std::optional<std::string> Logic_Shop::GetDiscountPackage() {
    UserData::Shop& shop = ShopRecord();
    using State = UserData::PackageDiscount::State;
    const State state = shop.packDiscount.GetState();
    switch (state) {
        case State::Waiting:
            return std::nullopt;
        // Without a package nothing is started, so the next call in this state picks again. With
        // one, the discount starts at the current time and its key is returned at once; the
        // Discounting case then answers from the stored pack without a new pick.
        case State::Openable: {
            const auto package = shop.PickDiscountPackage();
            if (!package) return std::nullopt;
            shop.packDiscount.StartDiscount(*package, TimeMan::NowJs());
            return package;
        }
        case State::Discounting:
            return shop.packDiscount.pack;
    }
    throw std::out_of_range("state: " + std::to_string(static_cast<int>(state)));
}

// Only tells the player which currency falls short; nothing is recorded, and an unknown product
// shows nothing.
void Logic_Shop::Fail(const std::string& productKey) {
    if (const TableShopData* row = Tables::Shop::Get(productKey))
        Logic_Purchase::ToastNotEnoughAsset(row->currencyType());
}
