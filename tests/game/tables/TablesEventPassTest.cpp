/*
 * Reads event-pass rows by world and position, and checks positions outside the list as well as
 * rewards that stand for a pet chosen elsewhere. Rows are picked by a zero-based index while
 * levels count from one, which is why the last index is one below the maximum level. The reward
 * info turns a placeholder pet into a real reward key through the fake state, while the raw key
 * stays readable.
 */
#include <gtest/gtest.h>

#include "support/FakeShopTableState.h"
#include "support/FreshEngineTest.h"
#include "support/SheetTables.h"
#include "tables/EventPass.h"
#include "tables/TableEventPassData.h"
#include "tables/generated/TableEventPass.h"

namespace {

using namespace Tessary::Table;

class TablesEventPassTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        sheets.Use<TableEventPass>(
            "EventPass",
            "DB_FIELD_NAMES,worldType,level,normalReward,normalRewardCount,premiumReward,premiumRewardCount,reqMoney\n"
            "DB_FIELD_TYPES,enum_WorldType,int,string,int,string,int,string\n"
            "EventPass_1,GoldMine,1,Reward_Asset_Gem,10,Reward_Asset_Gem,30,0\n"
            "EventPass_101,Galaxy,1,Reward_Asset_Gem,5,Reward_Asset_Cube,1,0\n"
            "EventPass_2,GoldMine,2,Reward_Asset_PachinkoBall,20,Reward_Pet_DinamicPet,1,150\n"
            "EventPass_3,GoldMine,3,Reward_Pet_DinamicPet,1,Reward_Asset_Gem,50,1.5a\n");
    }
    testsupport::SheetTables sheets;
};

TEST_F(TablesEventPassTest, LevelsOfAWorldClampToTheLastRow) {
    const auto& rows = Tables::EventPass::GetList(WorldType::GoldMine);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(&Tables::EventPass::GetList(WorldType::GoldMine), &rows);
    EXPECT_EQ(Tables::EventPass::Get(WorldType::GoldMine, 0)->Key(), "EventPass_1");
    EXPECT_EQ(Tables::EventPass::Get(WorldType::GoldMine, 2)->Key(), "EventPass_3");
    EXPECT_EQ(Tables::EventPass::Get(WorldType::GoldMine, 3)->Key(), "EventPass_3");
    // Index 3 and index -1 both land on the last row, so a negative index does not mean the first
    // level.
    EXPECT_EQ(Tables::EventPass::Get(WorldType::GoldMine, -1)->Key(), "EventPass_3");
    EXPECT_EQ(Tables::EventPass::Get(WorldType::DiamondMine, 0), nullptr);
    EXPECT_EQ(Tables::EventPass::GetMaxLv(WorldType::GoldMine), 3);
    EXPECT_EQ(Tables::EventPass::GetLastIndex(WorldType::GoldMine), 2);
    EXPECT_FALSE(Tables::EventPass::IsMax(WorldType::GoldMine, 2));
    EXPECT_TRUE(Tables::EventPass::IsMax(WorldType::GoldMine, 3));
    // A world without rows has no maximum to reach, so even level 99 does not count as one.
    EXPECT_FALSE(Tables::EventPass::IsMax(WorldType::DiamondMine, 99));
    // The letter in "1.5a" is read as the unit: the text becomes 1.5 with unit 1.
    EXPECT_EQ(rows[2]->reqMoney, Tessary::BigNum(1.5, 1u));
}

TEST_F(TablesEventPassTest, DynamicPetsResolveToTheRolledPet) {
    auto& state = testsupport::FakeShopTableState::Install();
    // The fake is keyed by row key, an @ and the reward side; its answer takes the place of
    // Reward_Pet_DinamicPet.
    state.pets["EventPass_2@Premium"] = "Reward_Pet_7";
    state.pets["EventPass_3@Normal"] = "Reward_Pet_3";
    const TableEventPassData* two = Tables::EventPass::Get("EventPass_2");
    EXPECT_TRUE(two->IsDynamicPet(EventRewardType::Premium));
    EXPECT_FALSE(two->IsDynamicPet(EventRewardType::Normal));
    EXPECT_EQ(two->rInfoPremium().key, "Reward_Pet_7");
    EXPECT_EQ(two->rInfoPremium().amount, Tessary::BigNum(1.0));
    // True asks for the premium side and false for the normal one; the key comes back as the sheet
    // has it, not resolved.
    EXPECT_EQ(two->GetRewardKey(true), "Reward_Pet_DinamicPet");
    EXPECT_EQ(two->GetRewardAmount(false), Tessary::BigNum(20.0));
    EXPECT_THROW((void)two->IsDynamicPet(static_cast<EventRewardType>(2)), std::out_of_range);

    const auto top = Tables::EventPass::GetHighestRewardInfos(WorldType::GoldMine, EventRewardType::Premium, 2);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].key, "Reward_Pet_7");
    EXPECT_EQ(top[1].key, "Reward_Asset_Gem");
    // Asking for 9 of 3 rows gives all three. Results run in level order, so normal[2] is the pet
    // of level 3; the two premium rewards above are likewise those of levels 2 and 3.
    const auto normal = Tables::EventPass::GetHighestRewardInfos(WorldType::GoldMine, EventRewardType::Normal, 9);
    ASSERT_EQ(normal.size(), 3u);
    EXPECT_EQ(normal[2].key, "Reward_Pet_3");
}

}  // namespace
