/*
 * Checks how pachinko rows are sorted into prizes for the fixed boxes and prizes for the rolling
 * box, and how the latter are drawn. A row's rate decides: 0 puts it in a fixed box, a positive
 * rate makes it a weighted prize of the rolling box. Both groups are kept per world type. Most
 * tests add rows of their own; the check of the event worlds adds none and so reads the shipped
 * sheet.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "core/Rands.h"
#include "platform/engine/LogCapture.h"
#include "support/FreshEngineTest.h"
#include "support/TableFixtures.h"
#include "events/PachinkoBoardTemplates.h"
#include "tables/Pachinko.h"

namespace Pachinko = Tables::Pachinko;

namespace {

constexpr const char* HEADER =
    "DB_FIELD_NAMES,worldType,imgBg,pachinkoRewardType,rate,pachinkoSkillType,imgSkillName,rewardKey,rewardRatio\n"
    "DB_FIELD_TYPES,enum_WorldType,string,enum_PachinkoRewardType,int,enum_PachinkoSkillType,string,string,float\n";

class TablesPachinkoTest : public testsupport::FreshEngineTest {
protected:
    testsupport::TableFixtures tables;
};

TEST_F(TablesPachinkoTest, PrizesSplitIntoFixedBoxesAndTheRollingBoxPerWorldType) {
    // Three GoldMine rows have to split two to one, and the Galaxy row must not leak into their
    // lists. P_Common_2_Gold is put before P_Common_1_Gold to tell table order from sorted order.
    tables.Add<Tessary::Table::TablePachinko>("Pachinko",
                                              std::string(HEADER) +
                                                  "P_Common_2_Gold,GoldMine,,Reward,0,,,Reward_Asset_Gem,5\n"
                                                  "P_Common_1_Star,Galaxy,,Reward,0,,,Reward_Asset_Gem,5\n"
                                                  "P_Roll_1_Gold,GoldMine,,Skill,3,EventGoldBall,,,2\n"
                                                  "P_Common_1_Gold,GoldMine,,Reward,0,,,Reward_Asset_Gem,5\n");
    EXPECT_EQ(Pachinko::GetNormalRewardKeys(WorldType::GoldMine),
              (std::vector<std::string>{"P_Common_2_Gold", "P_Common_1_Gold"}));  // table order, not key order
    EXPECT_EQ(Pachinko::GetNormalRewardKeys(WorldType::Galaxy), (std::vector<std::string>{"P_Common_1_Star"}));
    // Only the weighted row adds to rates; the zeros of the fixed rows are left out.
    EXPECT_EQ(Pachinko::_GetReward(WorldType::GoldMine)->rates, (std::vector<int>{3}));
    EXPECT_EQ(Pachinko::GetRandRewardKey(WorldType::GoldMine), "P_Roll_1_Gold");  // a single prize always wins
    // This row has no reward key, yet its amount is still filled from rewardRatio.
    EXPECT_EQ(Pachinko::Get("P_Roll_1_Gold")->rInfo.amount, Tessary::BigNum(2));
}

TEST_F(TablesPachinkoTest, TheRollingBoxDrawsByWeight) {
    tables.Add<Tessary::Table::TablePachinko>("Pachinko", std::string(HEADER) +
                                                              "A,GoldMine,,Reward,1,,,Reward_Asset_Gem,1\n"
                                                              "B,GoldMine,,Reward,1,,,Reward_Asset_Gem,1\n"
                                                              "C,GoldMine,,Reward,2,,,Reward_Asset_Gem,1\n");
    // A fixed seed makes the draws repeatable, so the tolerance below cannot fail by chance from
    // run to run.
    Rands::SetSeed(7);
    std::map<std::string, int> counts;
    constexpr int draws = 8000;
    for (int i = 0; i < draws; ++i) ++counts[Pachinko::GetRandRewardKey(WorldType::GoldMine)];
    // The weights 1, 1 and 2 add up to 4, so 8000 draws should give about 2000, 2000 and 4000.
    // Each count may be off by 400.
    EXPECT_NEAR(counts["A"], draws / 4, draws / 20);
    EXPECT_NEAR(counts["B"], draws / 4, draws / 20);
    EXPECT_NEAR(counts["C"], draws / 2, draws / 20);
}

TEST_F(TablesPachinkoTest, AWorldTypeWithoutWeightedPrizesDrawsNothing) {
    tables.Add<Tessary::Table::TablePachinko>("Pachinko",
                                              std::string(HEADER) + "A,GoldMine,,Reward,0,,,Reward_Asset_Gem,1\n");
    platform::LogCapture log;
    // Two ways to have nothing to draw: GoldMine has a row but its rate is 0, while Galaxy has no
    // row at all. Both return an empty key and log one Error each.
    EXPECT_EQ(Pachinko::GetRandRewardKey(WorldType::GoldMine), "");
    EXPECT_EQ(Pachinko::GetRandRewardKey(WorldType::Galaxy), "");
    // An empty list of fixed prizes is no error, so the count below stays at the two failed draws.
    EXPECT_TRUE(Pachinko::GetNormalRewardKeys(WorldType::Galaxy).empty());
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 2u);
    EXPECT_EQ(Pachinko::GetRandRewardKey(WorldType::GoldMine), "");  // the strip asks at every box: said once
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 2u);
}

// The board carries one gift box per fixed row, and the strip needs a weighted row to draw.
TEST_F(TablesPachinkoTest, EveryShippedEventWorldHasItsFourGiftBoxesAndARollingBox) {
    for (const WorldType type : {WorldType::GoldMine, WorldType::Galaxy, WorldType::DiamondMine}) {
        // The count must match exactly: a fifth row with rate 0 fails here just as a missing one
        // does.
        EXPECT_EQ(Pachinko::GetNormalRewardKeys(type).size(), static_cast<size_t>(PachinkoBoardTemplates::FIXED_BOXES));
        EXPECT_FALSE(Pachinko::_GetReward(type)->randKeys.empty());
    }
}

TEST_F(TablesPachinkoTest, ABallOutsideTheThreeKindsIsRefused) {
    // An unknown ball throws instead of falling back to some default sprite.
    EXPECT_THROW(Pachinko::GetPachinkoBallSprite(static_cast<BallType>(4)), std::invalid_argument);
}

}  // namespace
