/*
 * Checks the way from a reward key to its badge key and on to the badge's displayed name. The
 * first test runs on the shipped rows, the second on a single row of its own.
 */
#include <gtest/gtest.h>

#include "support/FreshEngineTest.h"
#include "support/TableFixtures.h"
#include "Tessary/Text/StringEx.h"
#include "tables/Badge.h"

namespace {

class TablesBadgeTest : public testsupport::FreshEngineTest {};

TEST_F(TablesBadgeTest, BadgesByTheirPerkReward) {
    EXPECT_TRUE(Tables::Badge::IsUserInfoBadge("Reward_ETC_LabAutoAssign"));
    EXPECT_EQ(Tables::Badge::GetBadgeKey("Reward_ETC_LabAutoAssign"), "Badge_LabAutoAssign");
    // The expected name goes through ToLang as well, so the check does not depend on the language
    // in use.
    EXPECT_EQ(Tables::Badge::GetBadgeName("Badge_LabAutoAssign"), StringEx::ToLang("Lo_Auo_Placement"));
    EXPECT_FALSE(Tables::Badge::IsUserInfoBadge("Reward_Asset_Gem"));
    EXPECT_EQ(Tables::Badge::GetBadgeKey("Reward_Asset_Gem"), "");
    EXPECT_EQ(Tables::Badge::datas().size(), 8u);
}

TEST_F(TablesBadgeTest, APerkOutsideTheBadgeNamesHasNoName) {
    testsupport::TableFixtures tables;
    // The shipped rows have no badge for Reward_Asset_Gem. Here one row names it, so it counts as
    // a badge, but its key still yields an empty name.
    tables.Add<Tessary::Table::TableBadge>("Badge",
                                           "DB_FIELD_NAMES,rewardKey,shopKey,badgeType,badgeSprite\n"
                                           "DB_FIELD_TYPES,string,string,enum_BadgeType,string\n"
                                           "Badge_Gem,Reward_Asset_Gem,Shop_Gem,Package,badge_gem\n");
    EXPECT_EQ(Tables::Badge::GetBadgeName("Badge_Gem"), "");
    EXPECT_TRUE(Tables::Badge::IsUserInfoBadge("Reward_Asset_Gem"));
}

}  // namespace
