/*
 * Checks that TablePlayerState answers from the open player's records: unlocks, junk indexes,
 * cleared quests and event pass progress. The tests change a record and then ask the static
 * question, so the answers have to follow the live records. With no player open, the state object
 * is asked directly and gives the answers of a new player, with an error in the log.
 */
#include <gtest/gtest.h>

#include "platform/engine/LogCapture.h"
#include "support/FakeProgressNeighbours.h"
#include "tables/TablePlayerState.h"
#include "userdata/Pass.h"
#include "userdata/PlayInfo.h"
#include "userdata/PlayerRecordNeighbours.h"
#include "userdata/Quests.h"
#include "userdata/RecordTablePlayerState.h"
#include "userdata/World.h"

namespace {

class RecordTablePlayerStateTest : public testsupport::ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        PlayerRecordNeighbours::Register();
    }
};

// Once the records are registered, the table rules read the player's real state, not a new player's.
TEST_F(RecordTablePlayerStateTest, TheTableRulesReadThePlayersRecords) {
    ASSERT_NE(dynamic_cast<const RecordTablePlayerState*>(TablePlayerState::Current()), nullptr);
    UserData::UserDataCore& c = core();
    EXPECT_TRUE(TablePlayerState::IsUnlock(UnlockType::None));
    EXPECT_FALSE(TablePlayerState::IsUnlock(UnlockType::Laboratory));
    // The same question is asked before and after this entry is added, which shows that the answer
    // is not fixed at registration.
    c.playInfo()->unlocks.push_back("Unlock_Town_Laboratory");
    EXPECT_TRUE(TablePlayerState::IsUnlock(UnlockType::Laboratory));

    c.world()->SetJunkNext(WorldType::Main);
    // Two steps from 0 give index 2 for Main. GoldMine stays at 0 because the index is kept per
    // kind of world.
    c.world()->SetJunkNext(WorldType::Main);
    EXPECT_EQ(TablePlayerState::GetJunkIndex(WorldType::Main), 2);
    EXPECT_EQ(TablePlayerState::GetJunkIndex(WorldType::GoldMine), 0);

    c.quests()->OnCheatAllQuestClear("World_1_1", 3);
    EXPECT_EQ(TablePlayerState::GetQuestClearCount("World_1_1"), 3);

    c.pass()->eventPass.exp = Tessary::BigNum(42.0);
    EXPECT_EQ(TablePlayerState::GetEventPassExp(), Tessary::BigNum(42.0));
    // Half of the first event's open phase gone.
    tables->baseTs = Now();
    tables->eventTerms = {{100, 50}};
    // The base time and the terms must be in place before the stamp is refreshed. The clock then
    // moves on by 50 out of the term's 100, and 50 / 100 gives the expected 0.5.
    c.pass()->eventPass.passTime.RefreshStamp(Now());
    Pass(50);
    EXPECT_DOUBLE_EQ(TablePlayerState::GetEventProgress(), 0.5);
}

using RecordTablePlayerStateClosedTest = testsupport::RecordTest;

TEST_F(RecordTablePlayerStateClosedTest, WithoutAnOpenPlayerItAnswersAsForANewOneAndLogs) {
    platform::LogCapture log;
    // The state is built directly instead of being fetched through Current, as this fixture does
    // not register the record neighbours.
    const RecordTablePlayerState state;
    EXPECT_FALSE(state.IsUnlock(UnlockType::Laboratory));
    EXPECT_EQ(state.GetQuestClearCount("World_1_1"), 0);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no player state is open"));
}

}  // namespace
