/*
 * Compares answers of the default progress tables with known rows of the shipped data, so an edit
 * to those rows can fail here without any code change. The first test goes through
 * ProgressNeighbours, which also proves which implementation is registered by default. The second
 * builds the tables directly and asks for absent keys, expecting an empty answer and an error in
 * the log for each.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/LogCapture.h"
#include "support/FreshEngineTest.h"
#include "userdata/GameProgressTables.h"
#include "userdata/ProgressNeighbours.h"
#include "tables/Quest.h"

namespace {

using GameProgressTablesTest = testsupport::FreshEngineTest;

// The progress records read the shipped tables when no test registers rows of its own.
TEST_F(GameProgressTablesTest, TheProgressRecordsReadTheShippedTablesByDefault) {
    const IProgressTables& tables = ProgressNeighbours::Tables();
    EXPECT_NE(dynamic_cast<const GameProgressTables*>(&tables), nullptr);
    EXPECT_FLOAT_EQ(tables.GetDefine("RUSH_CARD_MAX"), 5.0f);

    // The event schedule: the terms of the world-info rows, the number and opening of a slot.
    EXPECT_EQ(tables.GetOpenTerm(1), 259200);
    EXPECT_EQ(tables.GetCloseTerm(1), 86400);
    const int64_t base = tables.GetEventCycleBaseTs();
    EXPECT_GT(base, 0);
    // One event cycle is 259200 s open plus 86400 s closed, 345600 s in all. The factor 1000 turns
    // seconds into the milliseconds of the base time. Ten seconds past one whole cycle lies just
    // inside the second event, so the number is 2 and the last opening is base + 345600000.
    const int64_t inSecond = base + (259200 + 86400 + 10) * 1000LL;
    EXPECT_EQ(tables.GetEventNo(inSecond, base), 2);
    EXPECT_EQ(tables.GetLastOpenTs(inSecond, base), base + (259200 + 86400) * 1000LL);
    EXPECT_EQ(tables.GetWorldType(tables.GetEventWorldKey(1)), WorldType::GoldMine);

    // Quests: the world's list in row order and a row's requirement and check type.
    EXPECT_GT(tables.GetQuestSlot("World_1_1"), 0);
    EXPECT_EQ(tables.GetQuest("World_1_1", 0), "Quest_10101");
    const auto quest = tables.GetQuestRow("Quest_10101");
    ASSERT_TRUE(quest.has_value());
    EXPECT_EQ(quest->worldKey, "World_1_1");
    EXPECT_FALSE(quest->currentCheck);
    EXPECT_EQ(quest->requireType, IProgressTables::QuestRequire::Direct);
    // Compared with the row itself and not with a literal, so retuning the requirement doesn't
    // break the test.
    EXPECT_EQ(quest->require, Tables::Quest::Get("Quest_10101")->require);

    const auto pass = tables.GetEventPassList(WorldType::GoldMine);
    // Stops the test here when the list is empty, since front() on an empty vector is undefined.
    ASSERT_FALSE(pass.empty());
    EXPECT_EQ(pass.front().key, "EventPass_1");
    EXPECT_EQ(pass.front().level, 1);

    EXPECT_EQ(tables.GetRewardTargetKey("Reward_Bigset_Money"), "Money");
    EXPECT_EQ(tables.GetPetRewardKey("Pet_1"), "Reward_Pet_1");
    EXPECT_EQ(tables.GetResearchMaxLv("Research_Dismantle_1"), 20);
    EXPECT_EQ(tables.GetPackageLabKey(), "Laboratory_4");
    EXPECT_EQ(tables.GetLaboratoryUnlockKey(), "Unlock_Town_Laboratory");

    // A discount row names its full-price package; the main world's discounts come in table order.
    const auto discount = tables.GetShopRow("Shop_Main_Package_Dis_Lab");
    ASSERT_TRUE(discount.has_value());
    EXPECT_TRUE(discount->cash);
    EXPECT_TRUE(discount->packageDiscount);
    EXPECT_EQ(discount->subItemKey, "Shop_Main_Package_Lab");
    const auto discounts = tables.GetDiscountPackages();
    // Only membership is checked, so other discounts may be added before or after this one.
    EXPECT_NE(std::find(discounts.begin(), discounts.end(), "Shop_Main_Package_Dis_Lab"), discounts.end());
    const auto gem = tables.GetShopRow("Shop_Main_Gem_2");
    ASSERT_TRUE(gem.has_value());
    EXPECT_FALSE(gem->packageDiscount);
    const auto mainProducts = tables.GetProductsByWorld(WorldType::Main);
    EXPECT_NE(std::find(mainProducts.begin(), mainProducts.end(), "Shop_Main_Gem_2"), mainProducts.end());

    EXPECT_EQ(tables.GetProductType("Product_Fan_1"), ProductType::Fan);
    EXPECT_EQ(tables.GetProducts(ProductType::Fan).front(), "Product_Fan_1");
}

TEST_F(GameProgressTablesTest, AKeyWithoutARowAnswersNone) {
    // The capture has to exist before the lookups, because the loop at the end searches what they
    // logged.
    platform::LogCapture log;
    const GameProgressTables tables;
    EXPECT_FALSE(tables.GetQuestRow("Quest_99999").has_value());
    EXPECT_FALSE(tables.GetShopRow("Shop_Nothing").has_value());
    EXPECT_FALSE(tables.GetProductType("Product_Nothing_1").has_value());
    EXPECT_FALSE(tables.GetWorldType("World_9_9").has_value());
    // A miss has three shapes: an empty optional for rows and types, 0 for numbers and an empty
    // string for keys. A caller of the last two sees the failure only through that value and the
    // log.
    EXPECT_EQ(tables.GetResearchMaxLv("Research_Nothing"), 0);
    EXPECT_EQ(tables.GetOpenTerm(99), 0);
    EXPECT_EQ(tables.GetRewardTargetKey("Reward_Nothing"), "");
    // GetOpenTerm takes a number and not a key, so its miss is searched for as "no 99".
    for (const char* key : {"Quest_99999", "Shop_Nothing", "Product_Nothing_1", "World_9_9", "Research_Nothing",
                            "Reward_Nothing", "no 99"})
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, key)) << key;  // each miss names its key
}

}  // namespace
