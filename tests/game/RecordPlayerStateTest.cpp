/*
 * Checks that calls made through the IPlayerState interface change the open player's records and
 * survive a save and reload. The fixture registers the record-backed neighbours, after which the
 * test takes the player from FlowNeighbours, as the flow code would. A second fixture leaves no
 * player open and checks the fallback answers and log entries.
 */
#include <gtest/gtest.h>

#include "flow/FlowNeighbours.h"
#include "flow/IPlayerState.h"
#include "platform/engine/LogCapture.h"
#include "support/FakeProgressNeighbours.h"
#include "userdata/PlayInfo.h"
#include "userdata/PlayerRecordNeighbours.h"
#include "userdata/RecordPlayerState.h"
#include "userdata/UserConfig.h"
#include "userdata/World.h"

namespace {

class RecordPlayerStateTest : public testsupport::ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        PlayerRecordNeighbours::Register();
    }
};

// The game manager's log-in, periodic save and quit reach the records and the save file.
TEST_F(RecordPlayerStateTest, TheGameManagersCallsReachTheRecordsAndTheSaveFile) {
    IPlayerState* player = FlowNeighbours::playerState();
    ASSERT_NE(dynamic_cast<RecordPlayerState*>(player), nullptr);
    User::Init();
    // Nothing has been saved yet, so Open answers false, and the migration and NewWorld calls then
    // set up a new player.
    EXPECT_FALSE(User::Open());
    User::DataLoadMigration();
    User::NewWorld("World_1_1");
    UserData::UserDataCore& c = core();
    player->lastLogInTs(Now());
    player->AddPlayDay();
    player->AddPlayTimeMinute();
    player->AddPlayTimeMinute();
    // The stamp is five later than the log-in stamp, so a mix-up between the two would show below.
    player->SaveOnline(Now() + 5);
    EXPECT_EQ(player->lastLogInTs(), Now());
    EXPECT_EQ(c.playInfo()->playDays, 1);
    EXPECT_EQ(c.playInfo()->playTime, 2);
    EXPECT_EQ(c.userConfig()->onlineTs, Now() + 5);

    Pass(30);
    player->RestoreProductToScrap();
    player->SaveTimeOff("World_1_1");
    player->Save();
    // The text is taken after Save and before Init, so it is the state the file has to give back.
    // Open now answers true because there is a save to load.
    const std::string json = User::ToJson();
    User::Init();
    ASSERT_TRUE(User::Open());
    User::DataLoadMigration();
    EXPECT_EQ(User::ToJson(), json);
}

using RecordPlayerStateClosedTest = testsupport::RecordTest;

TEST_F(RecordPlayerStateClosedTest, WithoutAnOpenPlayerNothingHappensAndTheMissIsLogged) {
    platform::LogCapture log;
    RecordPlayerState player;
    player.AddPlayDay();
    player.Save();
    // With no record to read, the getter falls back to 0. Save reports its miss as a warning, and
    // an error is logged as well.
    EXPECT_EQ(player.lastLogInTs(), 0);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "no player state is open to save"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no player state is open"));
}

}  // namespace
