/*
 * Feeds hand-written sheets to the shop table and checks what its rows answer: price texts,
 * rewards parsed from columns, whether a row may be sold, and the offline-time reward. The fixture
 * supplies the currency and reward sheets, and each test adds its own shop rows through UseShop
 * before the first Get. Owned amounts and store prices come from the installed fake state, while
 * refusals show up as logged errors together with IsValid.
 */
#include <gtest/gtest.h>

#include "Tessary/Text/StringEx.h"
#include "game/tables/ShopSheets.h"
#include "platform/engine/LogCapture.h"
#include "support/FakeShopTableState.h"
#include "support/FreshEngineTest.h"
#include "support/SheetTables.h"
#include "tables/Shop.h"
#include "tables/TableShopData.h"
#include "tables/generated/TableCurrency.h"
#include "tables/generated/TableReward.h"
#include "tables/generated/TableShop.h"

namespace {

using namespace Tessary::Table;
using shopsheets::Row;

class TableShopDataTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        sheets.Use<TableCurrency>("Currency", shopsheets::Currency());
        sheets.Use<TableReward>("Reward", shopsheets::Reward());
    }
    // Rows are given as column and value pairs, and columns a test leaves out are left to
    // shopsheets::Shop; "Pack" below, for instance, sets just category and subItemKey.
    void UseShop(std::initializer_list<Row> rows) { sheets.Use<TableShop>("Shop", shopsheets::Shop(rows)); }

    testsupport::SheetTables sheets;
};

TEST_F(TableShopDataTest, PriceTextsByCurrencyCategory) {
    UseShop({
        {"Cash_A", {{"currencyType", "Cash"}, {"priceValue", "4.999"}, {"priceBefore", "9.99"}, {"inappKey", "sku_a"}}},
        {"Cash_B", {{"currencyType", "Cash"}, {"priceValue", "4.99"}, {"priceBefore", "9.96"}, {"inappKey", "sku_b"}}},
        {"Cash_C", {{"currencyType", "Cash"}, {"priceValue", "5"}, {"inappKey", "sku_c"}, {"discount", "50"}}},
        {"Ticket", {{"currencyType", "GachaTicket"}, {"priceValue", "1"}}},
        {"Gem", {{"currencyType", "Gem"}, {"priceValue", "300"}}},
        {"Money", {{"currencyType", "Money"}, {"priceValue", "1.25"}, {"priceBefore", "2.25"}}},
        {"Free", {{"currencyType", "Free"}}},
        {"Ads", {{"currencyType", "ADS"}}},
    });
    // Owned amounts are keyed by currency, store prices by inappKey, and crossed-out store prices
    // by inappKey@discount: "sku_c@50" belongs to Cash_C, whose discount is 50.
    auto& state = testsupport::FakeShopTableState::Install();
    state.assets["GachaTicket"] = 3;
    state.assets["Gem"] = 9999;
    state.prices["sku_c"] = "₩5,500";
    state.pricesBefore["sku_c@50"] = "₩11,000";

    struct Case {
        const char* key;
        std::string price;
        std::string before;
    };
    // Money shows the rounding: 1.25 fits in two decimals and stays, while the crossed-out 2.25 is
    // cut to one decimal and the tie goes up to 2.3.
    const Case cases[] = {
        {"Cash_A", "5", "10"},  // no store price: at most two decimals, one for the crossed-out price
        {"Cash_B", "4.99", "10"}, {"Cash_C", "₩5,500", "₩11,000"},
        {"Ticket", "3/1", "3/0"},  // owned / price for the ticket currencies
        {"Gem", "300", "0"},       // only the price for any other asset
        {"Money", "1.25", "2.3"}, {"Free", StringEx::ToLang("Lo_Free"), StringEx::ToLang("Lo_Free")},
        {"Ads", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const TableShopData* row = Tables::Shop::Get(c.key);
        // Ends the test at a missing row, since the lines below dereference it; the trace names
        // the row.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->GetPrice(), c.price);
        EXPECT_EQ(row->GetPriceBefore(), c.before);
    }
}

TEST_F(TableShopDataTest, RewardsBuiltAtLoad) {
    UseShop({
        {"None", {{"currencyType", "Gem"}}},
        {"Box", {{"rewardKeys", "Reward_Main_Gacha_1,Reward_Asset_Gem"}, {"rewardValues", "2,50"}}},
        {"GemFirst", {{"rewardKeys", "Reward_Asset_Gem,Reward_Main_Gacha_1"}, {"rewardValues", "50,1"}}},
    });
    const TableShopData* none = Tables::Shop::Get("None");
    EXPECT_TRUE(none->rInfos.empty());
    EXPECT_TRUE(none->gachaReward.key.empty());
    EXPECT_TRUE(none->GetFirstReward().key.empty());

    const TableShopData* box = Tables::Shop::Get("Box");
    // Keys and values pair by position: "2,50" gives 2 gacha boxes and 50 gems. The size is
    // asserted first because rInfos[1] is read next.
    ASSERT_EQ(box->rInfos.size(), 2u);
    EXPECT_EQ(box->rInfos[1].key, "Reward_Asset_Gem");
    EXPECT_EQ(box->rInfos[1].amount, Tessary::BigNum(50.0));
    EXPECT_EQ(box->gachaReward.key, "Reward_Main_Gacha_1");
    EXPECT_EQ(box->gachaReward.amount, Tessary::BigNum(2.0));
    EXPECT_EQ(box->GetFirstReward().key, "Reward_Main_Gacha_1");

    // A gacha box that is not the first reward is not the product's box.
    EXPECT_TRUE(Tables::Shop::Get("GemFirst")->gachaReward.key.empty());
}

TEST_F(TableShopDataTest, RowsThatCannotBeSoldAreRefusedAtLoad) {
    // The refusals are logged while the shop rows load, so the capture has to be open before the
    // first Get.
    platform::LogCapture log;
    UseShop({
        {"Short", {{"category", "Gem"}, {"rewardKeys", "Reward_Asset_Gem,Reward_Asset_Gem"}, {"rewardValues", "5"}}},
        {"Pack", {{"category", "Package"}, {"subItemKey", "Dis_Pack"}}},
        {"Dis_Pack", {{"category", "PackageDiscount"}, {"subItemKey", "Pack"}}},
        {"Dis_Loop", {{"category", "PackageDiscount"}, {"subItemKey", "Dis_Pack"}}},
        {"Dis_Self", {{"category", "PackageDiscount"}, {"subItemKey", "Dis_Self"}}},
    });
    EXPECT_FALSE(Tables::Shop::Get("Short")->IsValid());
    EXPECT_TRUE(Tables::Shop::Get("Short")->rInfos.empty());
    // Pack and Dis_Pack name each other and both stay valid; a discount is refused when the row it
    // stands for is itself a discount, as with Dis_Loop and Dis_Self.
    EXPECT_TRUE(Tables::Shop::Get("Pack")->IsValid());
    EXPECT_TRUE(Tables::Shop::Get("Dis_Pack")->IsValid());
    EXPECT_FALSE(Tables::Shop::Get("Dis_Loop")->IsValid());
    EXPECT_FALSE(Tables::Shop::Get("Dis_Self")->IsValid());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Dis_Loop is a discount standing for the discount Dis_Pack"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Short has 2 reward keys but 1 amounts"));
    EXPECT_EQ(Tables::Shop::GetProducts(WorldType::Main, ShopCategory::PackageDiscount),
              std::vector<std::string>{"Dis_Pack"});
    // Short is the sole Gem row of this sheet and it was refused, so the category list comes back
    // empty.
    EXPECT_TRUE(Tables::Shop::GetProducts(WorldType::Main, ShopCategory::Gem).empty());
}

TEST_F(TableShopDataTest, OfflineRewardOfTheWorld) {
    UseShop({
        {"Main",
         {{"worldType", "Main"},
          {"rewardKeys", "Reward_Asset_Gem,Reward_ETC_MainOfflieTimeSecond"},
          {"rewardValues", "10,7200"}}},
        {"Event",
         {{"worldType", "Galaxy"}, {"rewardKeys", "Reward_ETC_EventOfflieTimeSecond"}, {"rewardValues", "600"}}},
        {"Wrong",
         {{"worldType", "GoldMine"}, {"rewardKeys", "Reward_ETC_MainOfflieTimeSecond"}, {"rewardValues", "5"}}},
    });
    // The offline reward need not come first: in Main it is the second entry, after 10 gems.
    EXPECT_EQ(Tables::Shop::Get("Main")->GetOfflineTimeRewardInfo().amount, Tessary::BigNum(7200.0));
    EXPECT_EQ(Tables::Shop::Get("Event")->GetOfflineTimeRewardInfo().amount, Tessary::BigNum(600.0));

    // Not the first entry: nothing, after the error.
    platform::LogCapture log;
    // Wrong lies in GoldMine but carries the Main offline key, which does not count for its world,
    // so the answer is an empty key with the default amount.
    const RewardInfo none = Tables::Shop::Get("Wrong")->GetOfflineTimeRewardInfo();
    EXPECT_TRUE(none.key.empty());
    EXPECT_EQ(none.amount, Tessary::BigNum());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "오프라인 보상을 가지지 않은 상품한테"));
}

}  // namespace
