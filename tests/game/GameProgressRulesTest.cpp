/*
 * Checks the rules object that ProgressNeighbours hands out by default: which answers it reads
 * from the open player's play info and assets, which questions it refuses, and what it says when
 * no player is open. The first fixture fills a player with start data before each test. The closed
 * one is the bare RecordTest, so there the same calls meet no player state.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/engine/LogCapture.h"
#include "support/FakeRecordNeighbours.h"
#include "userdata/Asset.h"
#include "userdata/DBType.h"
#include "userdata/GameProgressRules.h"
#include "userdata/PlayInfo.h"
#include "userdata/ProgressNeighbours.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

class GameProgressRulesTest : public testsupport::RecordTest {
protected:
    void SetUp() override {
        // The base goes first, so the two null registrations below have the last word on which
        // tables and rules the tests see.
        RecordTest::SetUp();
        // The defaults: the shipped tables and the plain-read rules.
        ProgressNeighbours::tables(nullptr);
        ProgressNeighbours::rules(nullptr);
        User::Init();
        User::data()->DBConnect(UserData::DBType::None);
        User::data()->InitDatas();
        User::data()->SetStartData();
    }
};

TEST_F(GameProgressRulesTest, UnlocksAreReadFromThePlayRecord) {
    IProgressRules& rules = ProgressNeighbours::Rules();
    EXPECT_NE(dynamic_cast<GameProgressRules*>(&rules), nullptr);
    EXPECT_FALSE(rules.IsUnlock("Unlock_Town_Laboratory"));
    EXPECT_FALSE(rules.IsEventPassUnlocked());
    // The same rules object is asked before and after these pushes, so it must look into the live
    // list and not keep an earlier answer.
    User::data()->playInfo()->unlocks.push_back("Unlock_Town_Laboratory");
    User::data()->playInfo()->unlocks.push_back("Unlock_Event_Pass");
    EXPECT_TRUE(rules.IsUnlock("Unlock_Town_Laboratory"));
    EXPECT_TRUE(rules.IsEventPassUnlocked());
}

TEST_F(GameProgressRulesTest, TheRushCardCapIsTheTuningValue) {
    const GameProgressRules rules;
    // The cap is 5, the shipped RUSH_CARD_MAX: 4 cards are one short, while 5 already count as
    // enough, so the comparison includes the cap itself.
    User::data()->asset()->Set("RushCard", 4);
    EXPECT_FALSE(rules.HasEnoughRushCard());
    User::data()->asset()->Set("RushCard", 5);
    EXPECT_TRUE(rules.HasEnoughRushCard());
}

// The rules of the rooms above are not answered here: asking one is a wiring fault that names it.
TEST_F(GameProgressRulesTest, ARuleOfARoomAboveRaisesAnErrorNamingIt) {
    GameProgressRules rules;
    try {
        (void)rules.GetResearchDelay("", "Research_Dismantle_1");
        // FAIL leaves the test when the call returns normally. The try block is needed because the
        // message is checked too, which EXPECT_THROW alone can't do.
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("GetResearchDelay"), std::string::npos);
    }
    EXPECT_THROW((void)rules.PickDailyManagers(WorldType::Main), std::logic_error);
    EXPECT_THROW((void)rules.HasRcvableEventEndReward(WorldType::GoldMine), std::logic_error);
    EXPECT_THROW((void)rules.GetProfitPerSec(), std::logic_error);
    EXPECT_NO_THROW(rules.ForgetPlayedTutorial("Tutorial_EventOpen_1"));
}

using GameProgressRulesClosedTest = testsupport::RecordTest;

TEST_F(GameProgressRulesClosedTest, WithoutAnOpenPlayerItAnswersAsForANewOneAndLogs) {
    platform::LogCapture log;
    const GameProgressRules rules;
    EXPECT_FALSE(rules.IsUnlock("Unlock_Town_Laboratory"));
    EXPECT_FALSE(rules.HasEnoughRushCard());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no player state is open"));
}

}  // namespace
