/*
 * Pins the shop product keys chosen for a world type: no pass key exists for the main world, event
 * worlds get their own keys, and the cast values 4 and -1 throw instead of yielding some default
 * key.
 */
#include <gtest/gtest.h>

#include "userdata/WorldTypeEx.h"

TEST(WorldTypeExTest, EachWorldTypesShopProducts) {
    EXPECT_EQ(WorldTypeEx::ShopPassKey(WorldType::Main), std::nullopt);
    EXPECT_EQ(WorldTypeEx::ShopPassKey(WorldType::GoldMine), "Shop_Event_Pass_GoldMine_Premium");
    EXPECT_EQ(WorldTypeEx::ShopPassKey(WorldType::DiamondMine), "Shop_Event_Pass_Diamond");
    EXPECT_EQ(WorldTypeEx::ShopDailyManagerResetKey(WorldType::Main), "Shop_Main_ADS_DailyManagerReset");
    EXPECT_EQ(WorldTypeEx::ShopDailyManagerResetKey(WorldType::Galaxy), "Shop_Event_ADS_DailyManagerReset_Galaxy");
    EXPECT_THROW(WorldTypeEx::ShopPassKey(static_cast<WorldType>(4)), std::out_of_range);
    EXPECT_THROW(WorldTypeEx::ShopDailyManagerResetKey(static_cast<WorldType>(-1)), std::out_of_range);
}
