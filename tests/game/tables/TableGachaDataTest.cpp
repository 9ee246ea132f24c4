/*
 * Loads a two-row box sheet and checks what the table derives from it: the three grade entries
 * with their whole-number rates, and the side rewards drawn on request. Box fills every grade and
 * both side rewards, while Plain has only a rare grade and no side reward.
 */
#include <gtest/gtest.h>

#include "core/Rands.h"
#include "support/FreshEngineTest.h"
#include "support/SheetTables.h"
#include "tables/TableGachaData.h"
#include "tables/generated/TableGacha.h"
#include "tables/generated/TablesGacha.h"

namespace {

using namespace Tessary::Table;

class TableGachaDataTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        // The sheet lists legend, epic, then rare, the reverse of the order in gachaInfos.
        sheets.Use<TableGacha>(
            "Gacha",
            "DB_FIELD_NAMES,worldType,gachaType,target,legendCountMin,legendCountMax,legendMin,legendMax,"
            "legendPerValue,"
            "epicCountMin,epicCountMax,epicMin,epicMax,epicPerValue,rareCountMin,rareCountMax,rareMin,rareMax,"
            "rarePerValue,rewardKey_1,rewardMin1,rewardMax1,rewardKey_2,rewardMin2,rewardMax2\n"
            "DB_FIELD_TYPES,enum_WorldType,enum_GachaType,string,int,int,int,int,float,int,int,int,int,float,int,int,"
            "int,int,float,string,int,int,string,int,int\n"
            "Box,Main,Manager,None,1,1,1,2,0.999,1,2,2,3,0.07,2,3,4,6,0.35,Reward_Asset_Gem,5,5,Reward_Bigset_"
            "SecondMoney,"
            "60,300\n"
            "Plain,Main,Manager,Sale,0,0,0,0,0,0,0,0,0,0,1,1,1,1,1,,0,0,,0,0\n");
    }
    testsupport::SheetTables sheets;
};

TEST_F(TableGachaDataTest, GradesInRareEpicLegendOrderWithWholePercents) {
    const TableGachaData* box = Tables::Gacha::Get("Box");
    ASSERT_NE(box, nullptr);
    const auto& rare = box->gachaInfos[0];
    EXPECT_EQ(rare.grade, 1);
    EXPECT_EQ(rare.pickRate, 35);  // 0.35 scaled in single precision is 35, not 34
    // The kind bounds come from rareCountMin and rareCountMax (2 and 3), while the count bounds
    // below come from rareMin and rareMax (4 and 6).
    EXPECT_EQ(rare.kindMin, 2);
    EXPECT_EQ(rare.kindMax, 3);
    EXPECT_EQ(rare.countMin, 4);
    EXPECT_EQ(rare.countMax, 6);
    EXPECT_EQ(box->gachaInfos[1].grade, 2);
    EXPECT_EQ(box->gachaInfos[1].pickRate, 7);
    EXPECT_EQ(box->gachaInfos[2].grade, 3);
    EXPECT_EQ(box->gachaInfos[2].pickRate, 99);  // the fraction is dropped
    EXPECT_EQ(Tables::Gacha::Get("Plain")->gachaInfos[0].pickRate, 100);
}

TEST_F(TableGachaDataTest, SideRewardsDrawnAfreshIntoOneList) {
    // A fixed seed makes the draws repeatable; the checks themselves accept any amount within the
    // range.
    Rands::SetSeed(7);
    TableGachaData* box = Tables::Gacha::Get("Box");
    // This refers to a list the box reuses, so the next call overwrites what it shows.
    const std::vector<RewardInfo>& first = box->GetSubRewards();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].key, "Reward_Asset_Gem");
    EXPECT_EQ(first[0].amount, Tessary::BigNum(5.0));
    for (int i = 0; i < 50; ++i) {
        const std::vector<RewardInfo>& again = box->GetSubRewards();
        EXPECT_EQ(&again, &first);
        // Still two entries after every call, so the list is refilled and does not grow.
        ASSERT_EQ(again.size(), 2u);
        const double money = static_cast<double>(again[1].amount);
        EXPECT_GE(money, 60.0);
        EXPECT_LE(money, 300.0);
    }
    EXPECT_TRUE(Tables::Gacha::Get("Plain")->GetSubRewards().empty());
}

}  // namespace
