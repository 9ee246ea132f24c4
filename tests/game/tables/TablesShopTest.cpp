/*
 * Checks the shop's product lists, notice products, keys named by world and offline bonus against
 * one shared set of rows. The lists select rows by world, tab and category, while the key
 * functions build names that need no row here. The offline bonus is found by going through a
 * product's reward keys and values.
 */
#include <gtest/gtest.h>

#include "game/tables/ShopSheets.h"
#include "platform/engine/LogCapture.h"
#include "support/FreshEngineTest.h"
#include "support/SheetTables.h"
#include "tables/Shop.h"
#include "tables/TableShopData.h"
#include "tables/generated/TableReward.h"
#include "tables/generated/TableShop.h"

namespace {

using namespace Tessary::Table;

class TablesShopTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        // Shop rows name rewards by key, so the Reward sheet is supplied along with them.
        sheets.Use<TableReward>("Reward", shopsheets::Reward());
        // Several rows are near misses for one another: Package beside PackageDiscount, the same
        // category in another world, and a notice row whose category is None.
        sheets.Use<TableShop>(
            "Shop",
            shopsheets::Shop({
                {"Shop_Main_Gem_1",
                 {{"worldType", "Main"}, {"tabType", "Asset"}, {"category", "Gem"}, {"isNoti", "1"}}},
                {"Shop_Main_Package_X", {{"worldType", "Main"}, {"tabType", "Package"}, {"category", "Package"}}},
                {"Shop_Main_Package_Dis_X",
                 {{"worldType", "Main"}, {"tabType", "Package"}, {"category", "PackageDiscount"}, {"isNoti", "1"}}},
                {"Shop_Event_Package_Y", {{"worldType", "GoldMine"}, {"tabType", "Package"}, {"category", "Package"}}},
                {"Shop_Main_Ads", {{"worldType", "Main"}, {"tabType", "Hire"}, {"category", "None"}, {"isNoti", "1"}}},
                {"Shop_Main_Package_OfflineExpandTime",
                 {{"worldType", "Main"},
                  {"tabType", "Asset"},
                  {"rewardKeys", "Reward_Asset_Gem,Reward_ETC_MainOfflieTimeSecond"},
                  {"rewardValues", "10,5399"}}},
                {"Shop_Event_Pass_Galaxy",
                 {{"worldType", "Galaxy"},
                  {"tabType", "Asset"},
                  {"rewardKeys", "Reward_Asset_Gem"},
                  {"rewardValues", "1"}}},
            }));
    }
    testsupport::SheetTables sheets;
};

TEST_F(TablesShopTest, ProductListsCompareCategoriesForEquality) {
    using V = std::vector<std::string>;
    // Shop_Main_Package_Dis_X stays out because PackageDiscount is a different category, even
    // though both sit in the Package tab.
    EXPECT_EQ(Tables::Shop::GetProducts(WorldType::Main, ShopCategory::Package), V{"Shop_Main_Package_X"});
    EXPECT_EQ(Tables::Shop::GetProducts(WorldType::GoldMine, ShopCategory::Package), V{"Shop_Event_Package_Y"});
    // Asked by tab alone, the list spans worlds and categories, in sheet order.
    EXPECT_EQ(Tables::Shop::GetProducts(ShopTabType::Package),
              (V{"Shop_Main_Package_X", "Shop_Main_Package_Dis_X", "Shop_Event_Package_Y"}));
    EXPECT_EQ(Tables::Shop::GetProductsByWorld(WorldType::Galaxy), V{"Shop_Event_Pass_Galaxy"});
    // The cached list itself, every time.
    EXPECT_EQ(&Tables::Shop::GetProductsByWorld(WorldType::Main), &Tables::Shop::GetProductsByWorld(WorldType::Main));
    EXPECT_EQ(&Tables::Shop::GetProducts(WorldType::Main, ShopCategory::Gem),
              &Tables::Shop::GetProducts(WorldType::Main, ShopCategory::Gem));
}

TEST_F(TablesShopTest, NoticeProductsHaveACategory) {
    const auto& noti = Tables::Shop::GetNotiProducts(WorldType::Main);
    // Three Main rows have isNoti set, but Shop_Main_Ads has the category None and is left out,
    // which leaves two.
    ASSERT_EQ(noti.size(), 2u);
    EXPECT_EQ(noti[0]->Key(), "Shop_Main_Gem_1");
    EXPECT_EQ(noti[1]->Key(), "Shop_Main_Package_Dis_X");
    // Narrows the notice products by tab: Shop_Main_Gem_1 is in the Asset tab and drops out.
    const auto packages = Tables::Shop::GetNotiProductCategory(WorldType::Main, ShopTabType::Package);
    ASSERT_EQ(packages.size(), 1u);
    EXPECT_EQ(packages[0]->Key(), "Shop_Main_Package_Dis_X");
}

TEST_F(TablesShopTest, KeysNamedByWorld) {
    EXPECT_EQ(Tables::Shop::GetTutorialFreeKey(WorldType::Main), "Shop_Main_Gacha_Tutorial_Free");
    EXPECT_EQ(Tables::Shop::GetTutorialFreeKey(WorldType::Galaxy), "");
    // The GoldMine key is spelled with Event, whereas DiamondMine uses its own name, so the key
    // cannot be formed from the enum name alone.
    EXPECT_EQ(Tables::Shop::GetGachaTicketKey(WorldType::GoldMine, 2), "Shop_Event_Gacha_Ticket_2");
    EXPECT_EQ(Tables::Shop::GetGachaTicketKey(WorldType::DiamondMine, 1), "Shop_DiamondMine_Gacha_Ticket_1");
    EXPECT_EQ(Tables::Shop::GetGachaTicketKey(WorldType::Main, 3), "");
    // A value outside the known worlds throws, unlike the empty string given for Main just above.
    EXPECT_THROW(Tables::Shop::GetGachaTicketKey(static_cast<WorldType>(4), 1), std::out_of_range);
}

TEST_F(TablesShopTest, OfflineBonusOfTheWorldsOfflineProduct) {
    // Reward keys and values are paired by position: Reward_ETC_MainOfflieTimeSecond comes second,
    // so its value is the second one, 5399.
    EXPECT_EQ(Tables::Shop::GetOfflineBonusTimeSec(WorldType::Main), 5399);
    // 5399 / 3600 is about 1.4997, returned as the whole hour 1.
    EXPECT_EQ(Tables::Shop::GetOfflineBonusTimeHour(WorldType::Main), 1);

    platform::LogCapture log;
    // Galaxy has a product, but its reward is gems and holds no offline time, so the answer is 0
    // with a warning.
    EXPECT_EQ(Tables::Shop::GetOfflineBonusTimeSec(WorldType::Galaxy), 0);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "오프라인 보상시간을 얻고자하는데"));
}

}  // namespace
