/*
 * Runs the purchase manager against a scripted store service and checks who gets which answer,
 * what is granted and which transactions stay open. StartStore picks the platform, which decides
 * the state a delivery meets: on Android it is granted, on the iPhone restored products are
 * collected for a later Restore call, and with no state it stays pending. Purchase answers are
 * gathered in order by Record, so a missing, repeated or misdirected answer shows up as a
 * different list. The last test uses the offline store, which needs no service.
 */
#include "services/InAppManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/InApp.h"
#include "services/LocalIAP.h"
#include "services/StoreShopTableState.h"
#include "support/FakePayments.h"
#include "support/FakeRewardNeighbours.h"
#include "tables/ShopTableState.h"
#include "tables/TableShopData.h"
#include "Tessary/Text/StringFormat.h"
#include "tables/generated/TablesShop.h"
#include "userdata/RewardEtc.h"
#include "userdata/Shop.h"

namespace {

using Lines = std::vector<std::string>;
using Store = platform::StoreService;
using Device = platform::RuntimePlatform;
using IAP::PurchaseResult;

constexpr const char* LAB = "inapp_noncon_pack_lab";
constexpr const char* AD_REMOVE = "inapp_noncon_pack_adremove";
constexpr const char* GEM = "inapp_con_gem_2";

class InAppManagerTest : public rewardtest::RewardRulesTest {
protected:
    struct Answer {
        PurchaseResult result;
        std::string product;
        bool operator==(const Answer&) const = default;
    };
    // The callback captures this and appends to answers, so it must not be called after the
    // fixture is gone.
    IAP::IIAP::OnPurchaseCallback Record() {
        return [this](PurchaseResult r, const std::string& product) { answers.push_back({r, product}); };
    }
    // A name before :: is looked up among types and namespaces alone, so Store::Deliver still
    // means the service alias while Store() calls this method. The reference cast throws
    // std::bad_cast if the manager holds another kind of store.
    IAP::InApp& Store() { return dynamic_cast<IAP::InApp&>(InAppManager::Iap()); }
    // Reads the purchase count the shop record keeps for a row, which is how the tests see that
    // something was granted once and not twice.
    int Bought(const char* shopKey) { return Core().shop()->GetBc(shopKey); }

    std::vector<Answer> answers;
};

TEST_F(InAppManagerTest, WithoutAStoreEverythingAnswersAtOnceAndTruthfully) {
    InAppManager::Initialize();
    EXPECT_TRUE(InAppManager::HasAnswered());
    EXPECT_FALSE(InAppManager::IsInitialized());
    // The products are registered from the table even though the store never becomes initialised.
    EXPECT_EQ(Store::registered().size(), Tables::InApp::datas().size());
    InAppManager::OnPurchase(GEM, Record());
    EXPECT_EQ(answers, (std::vector<Answer>{{PurchaseResult::Failed, ""}}));
    EXPECT_EQ(Store::purchaseRequests(), 0);
    EXPECT_EQ(InAppManager::GetProductsLocalizedPrice(GEM), "");
    EXPECT_EQ(InAppManager::GetProductsLocalizedPrice(GEM, 10.0f), "");
    // Starts empty, so a callback that is never called differs from one that reports false.
    std::optional<bool> restored;
    InAppManager::Restore(nullptr, [&](bool ok) { restored = ok; });
    EXPECT_EQ(restored, false);
}

TEST_F(InAppManagerTest, AnUnlistedOrUnpurchasableProductFailsAtOnceWithoutAStoreDialog) {
    // The third field, false here and true for the products listed in the price test, marks this
    // one as not purchasable.
    Store::Product closed{"inapp_closed", "Consumable", false, "$1", 1.0, "USD"};
    paytest::StartStore(Device::Android, {closed});
    ASSERT_TRUE(InAppManager::IsInitialized());
    InAppManager::OnPurchase("inapp_not_listed", Record());
    InAppManager::OnPurchase("inapp_closed", Record());
    EXPECT_EQ(answers, (std::vector<Answer>{{PurchaseResult::Failed, ""}, {PurchaseResult::Failed, ""}}));
    // Both refusals happen before the service is asked, so no request is counted.
    EXPECT_EQ(Store::purchaseRequests(), 0);
}

TEST_F(InAppManagerTest, AnAndroidStartUpDeliveryIsGrantedOnceThroughTheShopsRestore) {
    paytest::StartStore(Device::Android);
    EXPECT_EQ(Store().state(), IAP::IAPState::InitializeAOS);
    Store::Deliver(LAB);
    EXPECT_TRUE(Core().rewardEtc()->HasPackageLabo());
    EXPECT_EQ(Bought("Shop_Main_Package_Lab"), 1);
    // The repeated delivery leaves the count at 1, and it is also closed: nothing is pending
    // afterwards.
    Store::Deliver(LAB);
    EXPECT_EQ(Bought("Shop_Main_Package_Lab"), 1);
    EXPECT_TRUE(Store::pendingTransactions().empty());
}

TEST_F(InAppManagerTest, ADeliveryBeforeAnyStateStaysPending) {
    // This platform leaves the state at None, so nobody takes the delivery; keeping it pending
    // means the purchase is not lost.
    paytest::StartStore(Device::LinuxPlayer);
    EXPECT_EQ(Store().state(), IAP::IAPState::None);
    Store::Deliver(LAB);
    EXPECT_EQ(Store::pendingTransactions(), (Lines{LAB}));
    EXPECT_EQ(Bought("Shop_Main_Package_Lab"), 0);
}

TEST_F(InAppManagerTest, AppleRestoresAreCollectedAtStartAndHandedOutByRestore) {
    std::optional<bool> completed;
    Lines handed;
    const auto restore = [&] {
        // Emptied on each call so that the list shows one Restore and not the sum of several.
        handed.clear();
        InAppManager::Restore([&](const std::string& id) { handed.push_back(id); }, [&](bool ok) { completed = ok; });
    };
    paytest::StartStore(Device::IPhonePlayer);
    restore();
    EXPECT_EQ(completed, false);  // nothing was restored

    InAppManager::Reset();
    // Scripted after the reset and before the start, because the restored products are collected
    // while the store starts.
    Store::ScriptRestored({LAB, AD_REMOVE});
    paytest::StartStore(Device::IPhonePlayer);
    EXPECT_EQ(Store().state(), IAP::IAPState::None);  // the restore has reported back
    EXPECT_EQ(Store().restoreIds(), (Lines{LAB, AD_REMOVE}));
    EXPECT_EQ(Bought("Shop_Main_Package_Lab"), 0);  // collected, not granted
    restore();
    EXPECT_EQ(handed, (Lines{LAB, AD_REMOVE}));
    EXPECT_EQ(completed, true);
}

TEST_F(InAppManagerTest, OnlyTheProductAskedForAnswersThePurchaseAndOnlyOnce) {
    paytest::StartStore(Device::Android);
    // With a service that never gets ready, the purchase stays open and the deliveries below alone
    // decide the answer.
    Store::service().readiness(platform::SdkReadiness::Never());  // the dialog stays open
    InAppManager::OnPurchase(GEM, Record());
    ASSERT_EQ(Store::purchaseRequests(), 1);
    // Granted to the shop, but it does not answer the open purchase, which waits for GEM.
    Store::Deliver(LAB);  // another product, completed elsewhere
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(Bought("Shop_Main_Package_Lab"), 1);
    Store::Deliver(GEM);
    Store::Deliver(GEM);  // delivered again: not a second answer
    EXPECT_EQ(answers, (std::vector<Answer>{{PurchaseResult::Purchase, GEM}}));
    EXPECT_TRUE(Store::pendingTransactions().empty());
}

TEST_F(InAppManagerTest, AFailedPurchaseAnswersFailedAndADuplicateAnswersRestore) {
    paytest::StartStore(Device::Android);
    Store::ScriptPurchaseFailure(Store::FailureReason::PaymentDeclined);
    InAppManager::OnPurchase(GEM, Record());
    // A duplicate means the product is already owned, so the answer is Restore and carries the
    // product id, unlike a plain failure, whose product is empty.
    Store::ScriptPurchaseFailure(Store::FailureReason::DuplicateTransaction);
    InAppManager::OnPurchase(AD_REMOVE, Record());
    EXPECT_EQ(answers,
              (std::vector<Answer>{{PurchaseResult::Failed, ""}, {PurchaseResult::Restore, AD_REMOVE}}));
}

TEST_F(InAppManagerTest, PricesComeFromTheStoreAndThePriceBeforeADiscountIsFixedByTheFirstRate) {
    // Listed before the tables' own rows, so the store knows these two by these figures.
    constexpr const char* WON = "inapp_con_gem_3";
    constexpr const char* ODD = "inapp_con_gem_4";
    paytest::StartStore(Device::Android, {{WON, "Consumable", true, "₩4,500", 4500.0, "KRW"},
                                          {ODD, "Consumable", true, "9.99", 9.99, "XQZ"}});
    EXPECT_EQ(InAppManager::GetProductsLocalizedPrice(WON), "₩4,500");
    // The price before a 10 percent discount is 4500 / (1 - 0.10) = 5000.
    EXPECT_EQ(InAppManager::GetProductsLocalizedPrice(WON, 10.0f), "₩5,000");
    // At 50 percent the sum would be 4500 / 0.50 = 9000, but the first call has already fixed 5000
    // for this product.
    EXPECT_EQ(InAppManager::GetProductsLocalizedPrice(WON, 50.0f), "₩5,000");
    // 9.99 / 0.90 = 11.1, written without a currency sign because none is known for XQZ.
    EXPECT_EQ(InAppManager::GetProductsLocalizedPrice(ODD, 10.0f), "11.1");  // no region pays in it
    EXPECT_EQ(InAppManager::GetProductsLocalizedPrice("inapp_missing", 10.0f), "");

    // The shop's cash rows read the store's text.
    ShopTableState::Install(std::make_unique<StoreShopTableState>());
    // The row takes its price text from the store once the store-backed table state is installed.
    EXPECT_EQ(Tables::Shop::Get("Shop_Main_Gem_2")->GetPrice(), "$0.99");
}

TEST_F(InAppManagerTest, TheOfflineStoreBuysAtOnceAndPricesFromTheShopRows) {
    IAP::LocalIAP local;
    EXPECT_TRUE(local.IsInitialized());
    local.OnPurchase(GEM, Record());
    // The offline store answers Purchase with an empty product name, so callers cannot rely on the
    // name here.
    EXPECT_EQ(answers, (std::vector<Answer>{{PurchaseResult::Purchase, ""}}));
    const auto* row = Tables::Shop::Get("Shop_Main_Gem_2");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(local.GetProductLocalizedPrice(GEM), Tessary::StringFormat::Format("${0}", row->priceValue()));
    // Given a rate, the offline store answers with the row's own price before the discount.
    EXPECT_EQ(local.GetProductLocalizedPrice(GEM, 10.0f), Tessary::StringFormat::Format("${0}", row->priceBefore()));
    EXPECT_EQ(IAP::LocalIAP::GetShopKey(GEM), "Shop_Main_Gem_2");
}

}  // namespace
