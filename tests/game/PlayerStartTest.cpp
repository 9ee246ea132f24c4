/*
 * Runs PlayerStart with a User record open and again with none, checking that written settings are
 * read back and that the fallback answers are those of a new player.
 */
#include <gtest/gtest.h>

#include "platform/engine/LogCapture.h"
#include "support/FakeRecordNeighbours.h"
#include "userdata/PlayerStart.h"
#include "userdata/User.h"

namespace {

class PlayerStartTest : public testsupport::RecordTest {};

TEST_F(PlayerStartTest, TheTitleReadsAndWritesTheSettingsAndTheFirstLobbyEntryMakesTheMainWorld) {
    User::Init();
    User::Open();
    PlayerStart start;
    EXPECT_FALSE(start.termsAgree());
    start.termsAgree(true);
    EXPECT_TRUE(start.termsAgree());
    // False is the opposite of the answer given with no player open, so a write lost to the
    // fallback would show up here.
    start.pushNoti(false);
    EXPECT_FALSE(start.pushNoti());

    EXPECT_TRUE(start.IsFirstMainWorld());
    start.NewWorld("World_1_1");
    EXPECT_FALSE(start.IsFirstMainWorld());
}

TEST_F(PlayerStartTest, WithoutAnOpenPlayerItAnswersAsForANewOneAndLogs) {
    platform::LogCapture log;
    PlayerStart start;
    EXPECT_FALSE(start.termsAgree());
    EXPECT_TRUE(start.pushNoti());
    EXPECT_TRUE(start.IsFirstMainWorld());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no player state is open"));
}

}  // namespace
