/*
 * Runs the reward functions of Logic_Pachinko on a three-row sheet loaded through the table
 * fixture. A skill row sends its result as a message, so SkillEar, added as a game sub-state,
 * catches the ball type and count for the tests to read. A profit row pays money, which shows in
 * the recorder's events and in the sums of the running play.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/BigNum/BigNumEx.h"
#include "events/Logic_Pachinko.h"
#include "support/TableFixtures.h"
#include "tables/generated/TablesPachinko.h"
#include "tests/game/events/PachinkoWorld.h"
#include "userdata/Bigset.h"

using namespace pachinkotest;

namespace {

// Two header lines, names and then types, come before the rows; the commas of a row have to match
// the eight columns after the key.
constexpr const char* SHEET =
    "DB_FIELD_NAMES,worldType,imgBg,pachinkoRewardType,rate,pachinkoSkillType,imgSkillName,rewardKey,rewardRatio\n"
    "DB_FIELD_TYPES,enum_WorldType,string,enum_PachinkoRewardType,int,enum_PachinkoSkillType,string,string,float\n"
    "P_Gold,GoldMine,,Reward,0,EventBall,,Reward_Bigset_SecondGold,30\n"
    "P_Skill_2,GoldMine,,Skill,0,EventGoldBall,pachinko_skill_goldball,,2\n"
    "P_Skill_27,GoldMine,,Skill,1,EventGoldBall,pachinko_skill_goldball,,2.7\n";

// Notes the free balls a skill row asks for.
struct SkillEar : Tessary::BaseGameSubState {
    void OnEvent(Tessary::EventMessage* msg) override {
        if (msg->Msg != EventName::Event::OnPachinkoRewardSkill) return;
        (void)Tessary::TryCast(msg->InParams, type, count);
    }
    BallType type = BallType::X1;
    int count = 0;
};

class LogicPachinkoTest : public PachinkoWorld {
protected:
    void SetUp() override {
        PachinkoWorld::SetUp();
        tables.Add<Tessary::Table::TablePachinko>("Pachinko", SHEET);
        ear = Tessary::GameStateManager::Instance()->AddSubStateImmediately<SkillEar>();
    }
    testsupport::TableFixtures tables;
    SkillEar* ear = nullptr;
};

}  // namespace

TEST_F(LogicPachinkoTest, ASkillRowReleasesRatioTimesBallTypeFreeBalls) {
    struct Case {
        const char* key;
        int ballTypeRatio, balls;
    };
    // The ratio is cut to a whole number before the multiplication: 2.7 x3 gives 2 x 3 = 6 balls,
    // where cutting afterwards would give 8.
    for (const Case& c : {Case{"P_Skill_2", 2, 4}, Case{"P_Skill_27", 1, 2}, Case{"P_Skill_27", 3, 6}}) {
        // Zeroed so that a case that sends no message fails instead of passing on the last count.
        ear->count = 0;
        Logic_Pachinko::ProcessPachinkoReward(c.key, c.ballTypeRatio);
        EXPECT_EQ(ear->count, c.balls) << c.key << " x" << c.ballTypeRatio;
        EXPECT_EQ(ear->type, BallType::X2);
    }
    // The box's text matches the balls when the ratio is whole.
    EXPECT_EQ(Logic_Pachinko::GetRewardText("P_Skill_2", 2), Tessary::BigNumEx::ToX(Tessary::BigNum(4)));
}

TEST_F(LogicPachinkoTest, AProfitRowPaysSecondsOfProfitTimesTheBallType) {
    play->OnStartPachinko();
    // Cleared after the start, so a match below comes from the payout alone.
    recorder->events.clear();
    Logic_Pachinko::ProcessPachinkoReward("P_Gold", 3);  // 30 s x3 at 1000 a second
    // Granted to the row's wallet, and the same amount summed for the close's report.
    EXPECT_NE(std::find(recorder->events.begin(), recorder->events.end(), "log:addBigset:Gold"), recorder->events.end());
    EXPECT_EQ(play->bigset.Get(BigsetKind::Gold), Tessary::BigNum(90000));
}

TEST_F(LogicPachinkoTest, SkillKindsMapToBallTypesAndOthersAreRefused) {
    EXPECT_EQ(Logic_Pachinko::GetSkillBallType(PachinkoSkillType::EventBall), BallType::X1);
    EXPECT_EQ(Logic_Pachinko::GetSkillBallType(PachinkoSkillType::EventGoldBall), BallType::X2);
    EXPECT_EQ(Logic_Pachinko::GetSkillBallType(PachinkoSkillType::EventRainBowBall), BallType::X3);
    // 7 is none of the mapped kinds, and the lookup throws rather than falling back to a ball
    // type.
    EXPECT_THROW(Logic_Pachinko::GetSkillBallType(static_cast<PachinkoSkillType>(7)), std::out_of_range);
}
