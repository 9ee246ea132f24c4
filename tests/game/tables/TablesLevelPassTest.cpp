/*
 * Checks how level pass rows are picked by pass type and how received rewards move to the end.
 * Both list calls fill and return one shared list, so a reference from an earlier call shows
 * whatever the latest call put there. Whether a reward is received comes from a fake shop state
 * that the second test installs.
 */
#include <gtest/gtest.h>

#include "support/FakeShopTableState.h"
#include "support/FreshEngineTest.h"
#include "support/SheetTables.h"
#include "tables/LevelPass.h"
#include "tables/TableLevelPassData.h"
#include "tables/generated/TableLevelPass.h"

namespace {

using namespace Tessary::Table;
using Keys = std::vector<std::string>;

class TablesLevelPassTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        // The two pass types are interleaved, so a list must filter by type and still keep table
        // order. The gold rush rows require 5 and then 3, which would show up a sort by
        // requirement.
        sheets.Use<TableLevelPass>("LevelPass",
                                   "DB_FIELD_NAMES,passType,require,rewardKey,rewardAmount\n"
                                   "DB_FIELD_TYPES,enum_PassType,int,string,int\n"
                                   "LevelPass_1,Level,5,Reward_Asset_Gem,100\n"
                                   "LevelPass_2,Level,10,Reward_Asset_Gem,200\n"
                                   "LevelPass_GoldRush_1,GoldRush,5,Reward_Asset_RushCard,1\n"
                                   "LevelPass_3,Level,15,Reward_Asset_Gem,300\n"
                                   "LevelPass_GoldRush_2,GoldRush,3,Reward_Asset_RushCard,2\n");
    }
    testsupport::SheetTables sheets;
};

TEST_F(TablesLevelPassTest, ListsShareOneList) {
    const Keys& level = Tables::LevelPass::GetList(PassType::Level);
    // Has to be compared before the next GetList call, which replaces the contents behind this
    // reference.
    EXPECT_EQ(level, (Keys{"LevelPass_1", "LevelPass_2", "LevelPass_3"}));
    const Keys& rush = Tables::LevelPass::GetList(PassType::GoldRush);
    EXPECT_EQ(&rush, &level);
    // The reference was taken for Level but now reads the gold rush keys. Code that needs both
    // lists at once must copy the first.
    EXPECT_EQ(level, (Keys{"LevelPass_GoldRush_1", "LevelPass_GoldRush_2"}));
    EXPECT_EQ(&Tables::LevelPass::GetListWithSorted(PassType::Level), &level);
    EXPECT_EQ(Tables::LevelPass::Get("LevelPass_2")->reward.amount, Tessary::BigNum(200.0));
}

TEST_F(TablesLevelPassTest, ReceivedRewardsSortAfterTheOthers) {
    auto& state = testsupport::FakeShopTableState::Install();
    state.levelReceived.insert("LevelPass_1");
    state.goldRushReceived.insert("LevelPass_GoldRush_2");
    // The level pass record answers for level rows only.
    state.levelReceived.insert("LevelPass_GoldRush_1");
    // LevelPass_1 is received and goes last; 2 and 3 keep their table order.
    EXPECT_EQ(Tables::LevelPass::GetListWithSorted(PassType::Level),
              (Keys{"LevelPass_2", "LevelPass_3", "LevelPass_1"}));
    // GoldRush_2 is received and stays last. Looking these rows up in levelReceived instead would
    // mark GoldRush_1 and turn the order round.
    EXPECT_EQ(Tables::LevelPass::GetListWithSorted(PassType::GoldRush),
              (Keys{"LevelPass_GoldRush_1", "LevelPass_GoldRush_2"}));
}

}  // namespace
