/*
 * Checks a ranking of the player against computed rivals. A world row gives the final scores of
 * the top three and a multiplier for everyone below; the event progress scales them to current
 * scores, and the player's rank is counted against those. The rank then selects a reward bracket,
 * the bracket above it and the distance to that one. The progress and the player's score come from
 * a fake player state, which the tests change between calls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Tessary/BigNum/BigNum.h"
#include "support/FakeTablePlayerState.h"
#include "support/FreshEngineTest.h"
#include "support/TableFixtures.h"
#include "tables/RankReward.h"
#include "tables/generated/TableWorldInfo.h"

using Tessary::BigNum;
namespace RankReward = Tables::RankReward;

namespace {

constexpr const char* WORLD_INFO_HEADER =
    "DB_FIELD_NAMES,worldName,worldType,money,packer,scrap,mainCurrency,manLvUpCurrency,subQuestSprite,openTerm,"
    "closeTerm,firstMoney,secondMoney,thirdMoney,multipleValue\n"
    "DB_FIELD_TYPES,string,enum_WorldType,enum_BigsetKind,enum_BigsetKind,enum_CurrencyType,enum_CurrencyType,"
    "enum_CurrencyType,string,int,int,string,string,string,double\n";

// The ranking runs on the shipped brackets (Rank 1, 2, 3, 10, 50, 100, 300, 500, 800, 999 for every event world)
// and on rival ladders set here.
class TablesRankRewardTest : public testsupport::FreshEngineTest {
protected:
    // At progress 1.0 the rivals' current scores equal their final ones, so the tests can use the
    // ladder's numbers directly. Tests of an earlier moment lower it themselves.
    void SetUp() override {
        FreshEngineTest::SetUp();
        state = &testsupport::FakeTablePlayerState::Install();
        state->eventProgress = 1.0;
    }
    // Each test that ranks by world type calls this first. The default Galaxy row has quite
    // different scores, so an answer taken from the wrong ladder shows.
    void Ladder(
        const char* goldMineRow,
        const char* galaxyRow = "WorldInfo_2,,Galaxy,Star,PackerStar,StarScrap,Star,Cube,,100,100,5000,10,9,0.5\n") {
        tables.Add<Tessary::Table::TableWorldInfo>("WorldInfo",
                                                   std::string(WORLD_INFO_HEADER) + goldMineRow + galaxyRow);
    }
    testsupport::TableFixtures tables;
    testsupport::FakeTablePlayerState* state = nullptr;
};

// First 1000, second 900, third 800, and from there each rival has half the score of the one
// before.
constexpr const char* HALVING =
    "WorldInfo_1,,GoldMine,Gold,PackerGold,GoldmineScrap,Gold,PickAxe,,100,100,1000,900,800,0.5\n";
constexpr const char* FLAT =
    "WorldInfo_1,,GoldMine,Gold,PackerGold,GoldmineScrap,Gold,PickAxe,,100,100,1000,900,800,1\n";

TEST_F(TablesRankRewardTest, RivalsEndOnAGeometricLadderBelowTheTopThree) {
    Ladder(HALVING);
    EXPECT_EQ(RankReward::_CalcLastScore(1, WorldType::GoldMine), BigNum(1000));
    EXPECT_EQ(RankReward::_CalcLastScore(3, WorldType::GoldMine), BigNum(800));
    // Two steps below third place: 800 * 0.5 * 0.5 = 200.
    EXPECT_EQ(RankReward::_CalcLastScore(5, WorldType::GoldMine), BigNum(200));
    const auto& last = RankReward::GetLastScores(WorldType::GoldMine);
    // There are 998 rivals, so with the player the places run from 1 to 999. The list counts from
    // 0, which puts rank 4 at index 3.
    ASSERT_EQ(last.size(), 998u);
    EXPECT_EQ(last[3], BigNum(400));
}

TEST_F(TablesRankRewardTest, EachEventWorldTypeRanksAgainstItsOwnLadder) {
    Ladder(HALVING);
    EXPECT_EQ(RankReward::GetLastScores(WorldType::Galaxy)[0], BigNum(5000));
    EXPECT_EQ(RankReward::GetLastScores(WorldType::GoldMine)[0], BigNum(1000));
    EXPECT_EQ(RankReward::GetLastScores(WorldType::Galaxy)[1], BigNum(10));
    // One run asks both in turn: each rank is counted on its own ladder.
    EXPECT_EQ(RankReward::GetMyRank(WorldType::GoldMine, BigNum(450)), 4);
    // For 450, three GoldMine rivals are ahead (1000, 900, 800) but only one in Galaxy (5000).
    // GoldMine is asked again afterwards to show that the Galaxy call left nothing behind.
    EXPECT_EQ(RankReward::GetMyRank(WorldType::Galaxy, BigNum(450)), 2);
    EXPECT_EQ(RankReward::GetMyRank(WorldType::GoldMine, BigNum(450)), 4);
}

TEST_F(TablesRankRewardTest, RanksCountTheRivalsStrictlyAhead) {
    Ladder(HALVING);
    struct Case {
        double score;
        int rank;
    };
    // Rivals end at 1000, 900, 800, 400, 200, 100, 50, 25, 12.5, 6.25, 3.125, 1.5625, 0.78...
    for (const Case& c :
         std::vector<Case>{{1000, 1}, {5000, 1}, {999.99, 2}, {900, 2}, {401, 4}, {1, 13}, {0.99, -1}, {0, -1}}) {
        // A tie takes the rival's place: at 900 only the 1000 is strictly ahead, which gives rank
        // 2. A score of 1 has twelve rivals ahead, down to 1.5625, and so ranks 13. The scores
        // below 1 here get -1, which means unranked.
        EXPECT_EQ(RankReward::GetMyRank(WorldType::GoldMine, BigNum(c.score)), c.rank) << c.score;
    }
}

TEST_F(TablesRankRewardTest, TheLowestPlaceIs999AndTheOpeningRanksEveryScorerFirst) {
    Ladder(FLAT);  // every rival from rank 3 on ends at 800
    // All 998 rivals are ahead of a score of 1, so the rank is 998 + 1 = 999.
    EXPECT_EQ(RankReward::GetMyRank(WorldType::GoldMine, BigNum(1)), 999);
    state->eventProgress = 0.5;
    EXPECT_EQ(RankReward::GetCurScore(WorldType::GoldMine, 1), BigNum(500));
    // At half progress the top three stand at 500, 450 and 400, so 450 ties with the second. At
    // progress 0 every rival stands at 0 and a score of 1 is already first.
    EXPECT_EQ(RankReward::GetMyRank(WorldType::GoldMine, BigNum(450)), 2);
    state->eventProgress = 0.0;
    EXPECT_EQ(RankReward::GetMyRank(WorldType::GoldMine, BigNum(1)), 1);
}

TEST_F(TablesRankRewardTest, BisectionAndLinearSearchAgree) {
    // The scores must run downwards for the bisection. The two 40s are the risky spot, where it
    // could settle on a different one of the equal entries than the scan; 60 and 5 lie beyond the
    // two ends.
    const std::vector<BigNum> scores{BigNum(50), BigNum(40), BigNum(40), BigNum(10)};
    for (const double target : {60.0, 50.0, 45.0, 40.0, 39.0, 10.0, 5.0}) {
        EXPECT_EQ(RankReward::SearchRankBinary(scores, BigNum(target)),
                  RankReward::SearchRankLinear(scores, BigNum(target)))
            << target;
    }
    // Without rivals nobody is ahead, so the rank is 1.
    EXPECT_EQ(RankReward::SearchRankBinary({}, BigNum(1)), 1);
}

TEST_F(TablesRankRewardTest, BracketsTheUpperBracketAndTheGap) {
    Ladder(HALVING);
    const auto* mine = RankReward::GetMyRankData(WorldType::GoldMine, 7);
    ASSERT_NE(mine, nullptr);
    // A bracket is named by its lowest place: rank 7 is past 3 and within 10, so it belongs to the
    // fourth bracket. The gap is counted to the upper bracket's lowest place, 7 - 3 = 4.
    EXPECT_EQ(mine->Rank(), 10);
    EXPECT_EQ(mine->No(), 4);
    const auto* upper = RankReward::GetNextUpperData(WorldType::GoldMine, 7);
    ASSERT_NE(upper, nullptr);
    EXPECT_EQ(upper->Rank(), 3);
    EXPECT_EQ(RankReward::GetNextUpperRankGap(WorldType::GoldMine, 7), 4);

    // Nothing lies above first place, so the bracket is null and the gap 0.
    EXPECT_EQ(RankReward::GetNextUpperData(WorldType::GoldMine, 1), nullptr);
    EXPECT_EQ(RankReward::GetNextUpperRankGap(WorldType::GoldMine, 1), 0);
    EXPECT_EQ(RankReward::GetMyRankData(WorldType::GoldMine, 999)->Rank(), 999);
    // A rank past the last bracket gives null, which callers have to check for, whereas the
    // unranked -1 gets the first bracket.
    EXPECT_EQ(RankReward::GetMyRankData(WorldType::GoldMine, 1000), nullptr);
    EXPECT_EQ(RankReward::GetMyRankData(WorldType::GoldMine, -1)->No(), 1);
    EXPECT_EQ(RankReward::GetDatas(WorldType::Galaxy).front(), "RankReward_201");
}

TEST_F(TablesRankRewardTest, ScoreToTheNextBracket) {
    Ladder(HALVING);
    state->eventPassExp = BigNum(0);
    EXPECT_EQ(RankReward::GetScoreToUpperRank(WorldType::GoldMine), BigNum(10));  // unranked
    // Seven rivals are ahead of 30, from 1000 down to 50. The result is the whole score of the
    // rival at rank 3, 800, and not the 770 still to be earned.
    state->eventPassExp = BigNum(30);  // rank 8: bracket Rank 10, upper bracket Rank 3
    EXPECT_EQ(RankReward::GetScoreToUpperRank(WorldType::GoldMine), BigNum(800));
    state->eventPassExp = BigNum(2000);  // rank 1: nothing above
    EXPECT_EQ(RankReward::GetScoreToUpperRank(WorldType::GoldMine), BigNum(0));
}

}  // namespace
