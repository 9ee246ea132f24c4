/*
 * Checks the ways of paying in the shop: an advert, real money through the store, and currencies
 * held in the game. Each purchase gets the callback from Record, which appends its outcome to
 * results, so a test sees both which answers came and how many. Adverts and the store are scripted
 * before the purchase is started, and simulated seconds are run where the answer is delayed.
 * Besides the result, the tests look at balances, toasts, save files and recorded conditions.
 */
#include "rules/Logic_Purchase.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "flow/InternetVerifyer.h"
#include "platform/engine/LogCapture.h"
#include "platform/sdk/AdsService.h"
#include "platform/sdk/Reachability.h"
#include "platform/sdk/StoreService.h"
#include "support/FakePayments.h"
#include "support/FakeRewardNeighbours.h"
#include "tables/TableRewardData.h"
#include "tables/generated/TablesReward.h"
#include "userdata/Asset.h"
#include "userdata/Bigset.h"

using Tessary::BigNum;

namespace {

using Lines = std::vector<std::string>;
using Showing = platform::AdsService::Showing;
using Failure = platform::StoreService::FailureReason;

class LogicPurchaseTest : public rewardtest::PaymentRulesTest {
protected:
    // Counts the recorded conditions of the advert category, which is separate from the number of
    // adverts requested from the service.
    int AdsWatched() const {
        return static_cast<int>(std::count_if(recorder->conditions.begin(), recorder->conditions.end(),
                                              [](const CondiInfo& c) { return c.category == CondiCategory::ADS; }));
    }
    // True as soon as the save folder holds anything, so it shows that a save took place but not
    // how many.
    bool Saved() const { return !std::filesystem::is_empty(saveFolder.path()); }
    std::vector<eResult> results;
    // The callback captures this fixture and must not be called after the test has ended.
    Logic_Purchase::ResultCallback Record() {
        return [this](eResult r) { results.push_back(r); };
    }
};

TEST_F(LogicPurchaseTest, OwnedNoAdsSucceedsAtOnceWithoutAnAdvert) {
    // The ownership key is read from the reward row, so the test grants what that reward would
    // grant.
    User::AddEtc(Tables::Reward::Get("Reward_ETC_NoADS")->targetKey(), BigNum(1), Contents::Shop);
    Logic_Purchase::OnAdsPurchase("SHOP_GEM_MAIN", Record());
    EXPECT_EQ(results, (std::vector<eResult>{eResult::Success}));
    // The purchase still counts as an advert watched, although no advert was requested.
    EXPECT_EQ(AdsWatched(), 1);
    EXPECT_TRUE(Saved());
    EXPECT_EQ(platform::AdsService::showRequests(), 0);
}

TEST_F(LogicPurchaseTest, OnlyAnEarnedAdvertCallsBack) {
    Connect(platform::ReachabilityStatus::Verified);
    paytest::StartAdverts(std::nullopt);  // no advert comes
    Logic_Purchase::OnAdsPurchase("SHOP_GEM_MAIN", Record());
    // Lets the wait for an advert run out; the toast is the only sign of the failure, since the
    // callback stays silent.
    Seconds(11);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(rewardtest::Toasts(), ToastKeys({"Lo_AD_NotReady"}));
    // An advert closed early is shown but not earned, so it yields neither a result nor a watched
    // advert.
    platform::AdsService::ScriptAdvert(Showing::Closed);
    Logic_Purchase::OnAdsPurchase("SHOP_GEM_MAIN", Record());
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(AdsWatched(), 0);

    platform::AdsService::ScriptAdvert(Showing::Earned);
    Logic_Purchase::OnAdsPurchase("SHOP_GEM_MAIN", Record());
    EXPECT_EQ(results, (std::vector<eResult>{eResult::Success}));
    EXPECT_EQ(AdsWatched(), 1);
    // Two requests for three purchases: the closed advert and the earned one. The first purchase
    // had no advert to show.
    EXPECT_EQ(platform::AdsService::showRequests(), 2);
}

TEST_F(LogicPurchaseTest, OfflineAnAdvertIsNeverAskedFor) {
    Connect(platform::ReachabilityStatus::Offline);
    paytest::StartAdverts(Showing::Earned);
    Logic_Purchase::OnAdsPurchase("SHOP_GEM_MAIN", Record());
    Seconds(1.0);  // the verifier answers a second later
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(rewardtest::Toasts(), ToastKeys({"Lo_Internet_NotConnected"}));
    EXPECT_EQ(platform::AdsService::showRequests(), 0);
}

TEST_F(LogicPurchaseTest, TheStoreAnswerBecomesOneResultAndASave) {
    struct Case {
        std::optional<Failure> failure;
        std::vector<eResult> expected;
    };
    paytest::StartStore();
    // A cancelled purchase fails, while a duplicate transaction counts as success just like a
    // normal one. Each yields exactly one result.
    for (const Case& c : {Case{Failure::UserCancelled, {eResult::Failure}}, Case{std::nullopt, {eResult::Success}},
                          Case{Failure::DuplicateTransaction, {eResult::Success}}}) {
        platform::StoreService::ScriptPurchaseFailure(c.failure);
        results.clear();
        Logic_Purchase::OnCashPurchase("Shop_Main_Gem_2", Contents::Shop, "inapp_con_gem_2", Record());
        EXPECT_EQ(results, c.expected);
    }
    EXPECT_TRUE(Saved());
    // A store that never answers calls nothing.
    platform::StoreService::service().readiness(platform::SdkReadiness::Never());
    // The last case left a Success behind, which would hide whether the silent store called back.
    results.clear();
    Logic_Purchase::OnCashPurchase("Shop_Main_Gem_2", Contents::Shop, "inapp_con_gem_2", Record());
    Seconds(5);
    EXPECT_TRUE(results.empty());
}

TEST_F(LogicPurchaseTest, WithoutTheServicesRegisteredAPurchaseFailsAndNoAdvertIsShown) {
    // The connection is verified, so being offline cannot be the reason that no advert appears.
    Connect(platform::ReachabilityStatus::Verified);
    platform::LogCapture log;
    Logic_Purchase::OnAdsPurchase("SHOP_GEM_MAIN", Record());
    Seconds(1.0);
    Logic_Purchase::OnCashPurchase("Shop_Main_Gem_2", Contents::Shop, "inapp_con_gem_2", Record());
    // Two purchases but one result: the Failure comes from the store path, and the advert path
    // reports only through the log.
    EXPECT_EQ(results, (std::vector<eResult>{eResult::Failure}));
    EXPECT_EQ(AdsWatched(), 0);
    EXPECT_EQ(platform::AdsService::showRequests(), 0);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no advert provider is registered for SHOP_GEM_MAIN"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no store is registered for inapp_con_gem_2"));
}

TEST_F(LogicPurchaseTest, CurrenciesArePaidWhenHeldElseOneShortageToast) {
    Core().asset()->Set(AssetKind::Gem, 99);
    // 99 gems against a price of 100 is one short, and the refusal must leave the balance
    // untouched.
    Logic_Purchase::OnAssetPurchase("", Contents::Shop, CurrencyType::Gem, 100, Record());
    EXPECT_EQ(results, (std::vector<eResult>{eResult::Failure}));
    EXPECT_EQ(Core().asset()->gem(), 99);
    EXPECT_EQ(rewardtest::Toasts(), ToastKeys({"Lo_Toast_GemLack"}));

    Core().asset()->Set(AssetKind::PremiumGachaTicket, 12);
    Logic_Purchase::OnAssetPurchase("", Contents::Shop, CurrencyType::PremiumGachaTicket, 10, Record());
    EXPECT_EQ(Core().asset()->Get(AssetKind::PremiumGachaTicket), 2);
    // No pickaxe was given, so this fails and adds the general shortage toast,
    // Lo_Toast_WealthLack.
    Logic_Purchase::OnAssetPurchase("", Contents::Shop, CurrencyType::PickAxe, 1, Record());

    User::AddBigset(BigsetKind::Money, BigNum(500), Contents::Cheat);
    Logic_Purchase::OnBigSetPurchase("", Contents::Shop, CurrencyType::Money, BigNum(200), Record());
    EXPECT_EQ(Core().bigset()->money(), BigNum(300));
    // One more than the 300 that remain after 500 - 200, the smallest amount that must be refused.
    Logic_Purchase::OnBigSetPurchase("", Contents::Shop, CurrencyType::Money, BigNum(301), Record());
    Logic_Purchase::OnBigSetPurchase("", Contents::Shop, CurrencyType::Gold, BigNum(1), Record());
    Logic_Purchase::OnBigSetPurchase("", Contents::Shop, CurrencyType::Star, BigNum(1), Record());
    // One entry for each of the seven purchases, in call order; only the ticket purchase and the
    // first money purchase succeed.
    EXPECT_EQ(results, (std::vector<eResult>{eResult::Failure, eResult::Success, eResult::Failure, eResult::Success,
                                             eResult::Failure, eResult::Failure, eResult::Failure}));
    // Stars have no shortage toast.
    EXPECT_EQ(rewardtest::Toasts(),
              ToastKeys({"Lo_Toast_GemLack", "Lo_Toast_WealthLack", "Lo_Toast_MoneyLack", "Lo_Toast_GoldLack"}));
}

}  // namespace
