#include <gtest/gtest.h>

#include "support/FreshEngineTest.h"
#include "tables/Badge.h"
#include "tables/GoldRush.h"
#include "tables/Story.h"

namespace {

class TablesStoryTest : public testsupport::FreshEngineTest {};

TEST_F(TablesStoryTest, AStoryGroupIsItsLinesInTableOrder) {
    const auto& lines = Tables::Story::GetDialogKeys("Story_World_1");
    EXPECT_EQ(lines, (std::vector<std::string>{"Story_World_1_1", "Story_World_1_2"}));
    EXPECT_EQ(Tables::Story::Get("Story_World_1_1")->slotIdx, 0);
    EXPECT_TRUE(Tables::Story::GetDialogKeys("Story_None").empty());
    EXPECT_EQ(&Tables::Story::GetDialogKeys("Story_None"), &Tables::Story::GetDialogKeys("Story_None"));
}

TEST_F(TablesStoryTest, BadgesByTheirPerkReward) {
    EXPECT_TRUE(Tables::Badge::IsUserInfoBadge("Reward_ETC_LabAutoAssign"));
    EXPECT_EQ(Tables::Badge::GetBadgeKey("Reward_ETC_LabAutoAssign"), "Badge_LabAutoAssign");
    EXPECT_FALSE(Tables::Badge::IsUserInfoBadge("Reward_Asset_Gem"));
    EXPECT_EQ(Tables::Badge::GetBadgeKey("Reward_Asset_Gem"), "");
}

TEST_F(TablesStoryTest, GoldRushHitPointsInLevelOrder) {
    const auto& hps = Tables::GoldRush::GetJunkHps();
    ASSERT_EQ(hps.size(), Tables::GoldRush::datas().size());
    EXPECT_EQ(hps.front(), Tessary::BigNum(1000));
    for (std::size_t i = 1; i < hps.size(); ++i) EXPECT_GT(hps[i], hps[i - 1]) << i;
}

}  // namespace
