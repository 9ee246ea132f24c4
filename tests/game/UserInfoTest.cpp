/*
 * Checks the player's level record: its starting JSON, the level a new main world sets, the profit
 * level, and Copy, which throws for a record of another type.
 */
#include <gtest/gtest.h>

#include "support/FakeRecordNeighbours.h"
#include "userdata/SaveData.h"
#include "userdata/UserConfig.h"
#include "userdata/UserInfo.h"

using UserData::UserInfo;

namespace {

class UserInfoTest : public testsupport::RecordTest {};

}  // namespace

TEST_F(UserInfoTest, LevelsStartAtOneAndANewMainWorldSetsTheUserLevel) {
    UserInfo info;
    EXPECT_EQ(UserData::SaveData::ToJson(info), R"({"lv":1,"profitLv":1})");
    info.lv = 12;
    // Starting from 12 shows both outcomes: this event world leaves the level alone, while
    // World_1_2 lowers it to 7.
    info.OnNewWorld("World_1000_1");
    EXPECT_EQ(info.lv, 12);
    info.OnNewWorld("World_1_2");
    EXPECT_EQ(info.lv, 7);  // also when it was higher
    info.ProfitLvUp(1);
    EXPECT_EQ(info.profitLv, 2);

    UserInfo other;
    other.Copy(&info);
    EXPECT_EQ(other.profitLv, 2);
    UserData::UserConfig config;
    EXPECT_THROW(other.Copy(&config), std::invalid_argument);
}
