#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "rules/RewardBox.h"
#include "rules/eResult.h"

// The one road from a shop product to the player's records: paying, granting, restoring, and the discount offer.
struct Logic_Shop {
    using ResultCallback = std::function<void(eResult)>;
    using Callback = std::function<void()>;

    // Pays by the product's currency, then grants on success; onResult gets the payment's result (an advert that
    // is not completed calls nothing). A product or currency without a row fails.
    static void Purchase(const std::string& productKey, ResultCallback onResult, bool isShowRewardResult = true,
                         int buyCount = 1, Callback onCompleteReceiveReward = nullptr);
    // Grants a paid product and shows it; without showing, onCompleteReceiveReward runs at once.
    static void Success(const std::string& productKey, bool isShowRewardResult, int buyCount,
                        Callback onCompleteReceiveReward);
    // One purchase recorded (whatever buyCount), the rewards times buyCount granted with the product's tag; a rush
    // pass product also marks the pass owned.
    static RewardBox GiveProduct(const std::string& productKey, int buyCount);
    static RewardBox PackageToRewardBox(const std::string& productKey, int buyCount);
    static RewardBox& PackageToRewardBox(RewardBox& rb, const std::string& product, int buyCount);
    // Grants a restored store product once: nothing when the shop record shows it bought (a rush pass is still
    // marked owned).
    static void OnRestoreProduct(const std::string& inappKey);
    // The products that sell the gacha for a currency (neither free nor an advert), in table order; kept for the
    // run once asked.
    static const std::vector<std::string>& GetShopKeys(const std::string& gachaKey);
    // The package to offer at a world start: the running discount, or a new one when one may open.
    static std::optional<std::string> GetDiscountPackage();
    static void Fail(const std::string& productKey);
};
