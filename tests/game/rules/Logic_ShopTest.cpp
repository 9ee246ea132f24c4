/*
 * Purchases run through Logic_Shop against scripted adverts and a scripted store, and each test
 * compares three things: the answers given to the callback, what the player received, and what the
 * shop record counts. The same record decides later behaviour, because a product it shows as
 * bought is not granted again by a restore. The last tests cover the lookup of shop keys for a
 * gacha and the discount offer, whose state moves on when it is asked for.
 */
#include "rules/Logic_Shop.h"

#include <gtest/gtest.h>

#include "platform/sdk/AdsService.h"
#include "platform/sdk/StoreService.h"
#include "support/FakePayments.h"
#include "support/FakeRewardNeighbours.h"
#include "userdata/Asset.h"
#include "userdata/Bigset.h"
#include "userdata/RewardEtc.h"
#include "userdata/Shop.h"
#include "core/time/TimeMan.h"

using Tessary::BigNum;

namespace {

using Lines = std::vector<std::string>;
using Failure = platform::StoreService::FailureReason;

class LogicShopTest : public rewardtest::PaymentRulesTest {
protected:
    std::vector<eResult> results;
    // Answers are appended and never overwritten, so a purchase that answered twice would show up
    // as two entries. The callback holds the fixture's this pointer and must not outlive the test.
    Logic_Shop::ResultCallback Record() {
        return [this](eResult r) { results.push_back(r); };
    }
    UserData::Shop& ShopRecord() { return *Core().shop(); }
};

TEST_F(LogicShopTest, EachPriceCategoryAnswersOnceWithItsToast) {
    Connect(platform::ReachabilityStatus::Verified);
    paytest::StartAdverts(std::nullopt);
    // Both lists are compared whole: an empty expected list means that no answer may have come
    // yet, which is different from a failure.
    struct Case {
        const char* product;
        std::vector<eResult> expected;
        std::vector<std::string> toasts;
    };
    // Of the three failures, only the two currency shortages show a toast; the missing store
    // answers Failure silently.
    for (const Case& c : {Case{"Shop_Event_Package_Free", {eResult::Success}, {}},
                          Case{"Shop_Main_Gem_1", {}, {}},  // the advert is still being waited for
                          Case{"Shop_Main_Gem_2", {eResult::Failure}, {}},  // no store on this device
                          Case{"Shop_Event_Ball_1", {eResult::Failure}, ToastKeys({"Lo_Toast_GemLack"})},
                          Case{"Shop_Event_Gem_3", {eResult::Failure}, ToastKeys({"Lo_Toast_GoldLack"})}}) {
        // Both lists are shared by all cases, so what one product left behind would otherwise
        // count against the next.
        results.clear();
        rewardtest::Toasts().clear();
        Logic_Shop::Purchase(c.product, Record());
        EXPECT_EQ(results, c.expected) << c.product;
        EXPECT_EQ(rewardtest::Toasts(), c.toasts) << c.product;
    }
    EXPECT_EQ(Core().asset()->Get(AssetKind::EventGachaTicket), 1);
    EXPECT_EQ(ShopRecord().GetBc("Shop_Event_Package_Free"), 1);
    EXPECT_FALSE(ShopRecord().IsBought("Shop_Main_Gem_2"));
    EXPECT_FALSE(ShopRecord().IsBought("Shop_Event_Ball_1"));
}

TEST_F(LogicShopTest, ABuyCountMultipliesPriceAndRewardsButRecordsOnePurchase) {
    Core().asset()->Set(AssetKind::Gem, 600);
    Logic_Shop::Purchase("Shop_Event_Ball_1", Record(), true, 10);
    EXPECT_EQ(results, (std::vector<eResult>{eResult::Success}));
    // Ten units took 500 of the 600 gems, 50 each, and brought 300 balls, 30 each. The record
    // still counts a single purchase.
    EXPECT_EQ(Core().asset()->gem(), 100);
    EXPECT_EQ(Core().asset()->Get(AssetKind::PachinkoBall), 300);
    EXPECT_EQ(ShopRecord().GetBc("Shop_Event_Ball_1"), 1);
    const auto& heard = rewardtest::Heard();
    EXPECT_NE(std::find(heard.begin(), heard.end(), "ui:OpenUIRewardPage"), heard.end());

    // "Second" rewards are seconds of the current profit; without showing, the completion runs at once.
    income->profit = BigNum(2);
    int completed = 0;
    Logic_Shop::Purchase("Shop_Main_Money_1", Record(), false, 1, [&] { ++completed; });
    EXPECT_EQ(Core().bigset()->money(), BigNum(7200));
    EXPECT_EQ(completed, 1);
}

TEST_F(LogicShopTest, AStorePurchaseGrantsButARestoreOfWhatIsHeldDoesNot) {
    paytest::StartStore();
    Logic_Shop::Purchase("Shop_Main_Package_AdRemove", Record());
    EXPECT_TRUE(Core().rewardEtc()->HasNoAds());
    EXPECT_EQ(Core().asset()->gem(), 300);

    // The store holds the transaction already: a restore, and the record shows it bought.
    platform::StoreService::ScriptPurchaseFailure(Failure::DuplicateTransaction);
    Logic_Shop::Purchase("Shop_Main_Package_AdRemove", Record());
    // The second Success comes from a purchase the store failed as a duplicate. Since the record
    // already shows the product, it is answered as restored, with the gems still at 300 and the
    // count still at 1.
    EXPECT_EQ(results, (std::vector<eResult>{eResult::Success, eResult::Success}));
    EXPECT_EQ(Core().asset()->gem(), 300);
    EXPECT_EQ(ShopRecord().GetBc("Shop_Main_Package_AdRemove"), 1);

    // The store's own restore: only products the record does not show bought.
    Logic_Shop::OnRestoreProduct("inapp_noncon_pack_adremove");
    EXPECT_EQ(Core().asset()->gem(), 300);
    Logic_Shop::OnRestoreProduct("inapp_noncon_pack_lab");
    EXPECT_TRUE(Core().rewardEtc()->HasPackageLabo());
    EXPECT_EQ(ShopRecord().GetBc("Shop_Main_Package_Lab"), 1);
    // The first restore recorded the purchase, and that record makes this repeat do nothing.
    Logic_Shop::OnRestoreProduct("inapp_noncon_pack_lab");
    EXPECT_EQ(ShopRecord().GetBc("Shop_Main_Package_Lab"), 1);
}

TEST_F(LogicShopTest, AGachaIsOfferedAgainOnlyForACurrency) {
    EXPECT_EQ(Logic_Shop::GetShopKeys("Reward_Main_Gacha_1"), (Lines{"Shop_Main_Gacha_1"}));
    // Equal addresses mean that both calls return a reference to one kept list, not a list built
    // for each call.
    EXPECT_EQ(&Logic_Shop::GetShopKeys("Reward_Main_Gacha_1"), &Logic_Shop::GetShopKeys("Reward_Main_Gacha_1"));
    EXPECT_TRUE(Logic_Shop::GetShopKeys("Reward_Main_Gacha_ADS1").empty());
}

TEST_F(LogicShopTest, TheDiscountOfferFollowsTheRecordsState) {
    progressTables->defines["PACKAGE_DISCOUNT_DURATION"] = 3600;
    progressTables->defines["PACKAGE_DISCOUNT_CONDITIONALTERM"] = 7200;
    // A reference into the live record: changing baseTs here changes what the next
    // GetDiscountPackage() sees.
    auto& discount = ShopRecord().packDiscount;
    const int64_t now = TimeMan::NowJs();
    discount.baseTs = now;
    EXPECT_EQ(Logic_Shop::GetDiscountPackage(), std::nullopt);  // waiting

    // The define is in seconds and the time stamp in milliseconds, hence the factor of 1000.
    // Exactly 7200 seconds back is already enough for Openable.
    discount.baseTs = now - 7200 * 1000;
    EXPECT_EQ(Logic_Shop::GetDiscountPackage(), std::nullopt);  // nothing to offer
    EXPECT_EQ(discount.GetState(), UserData::PackageDiscount::State::Openable);

    IProgressTables::ShopRow row;
    row.packageDiscount = true;
    // The offer is answered with this key, not with the key of the discount row that holds it.
    row.subItemKey = "Shop_Main_Package_Lab";
    progressTables->shopRows["Shop_Main_Package_Dis_Lab"] = row;
    progressTables->discountPackages = {"Shop_Main_Package_Dis_Lab"};
    EXPECT_EQ(Logic_Shop::GetDiscountPackage(), std::optional<std::string>("Shop_Main_Package_Lab"));
    // Asking was enough to start the offer, so GetDiscountPackage() is not a pure query. Once the
    // state is Discounting, a further call repeats the same package.
    EXPECT_EQ(discount.GetState(), UserData::PackageDiscount::State::Discounting);
    EXPECT_EQ(Logic_Shop::GetDiscountPackage(), std::optional<std::string>("Shop_Main_Package_Lab"));
}

}  // namespace
