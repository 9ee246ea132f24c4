/*
 * Checks the record of owned pets: adding, levelling and counting them, its JSON form, and what is
 * logged when a call does not fit.
 */
#include <gtest/gtest.h>

#include "platform/engine/LogCapture.h"
#include "support/FakeRecordNeighbours.h"
#include "userdata/PetInfo.h"
#include "userdata/SaveData.h"

using UserData::PetInfo;

namespace {

class PetInfoTest : public testsupport::RecordTest {};

}  // namespace

TEST_F(PetInfoTest, APetIsOwnedOnceAtLevelOneAndASecondOneOnlyWarns) {
    PetInfo info;
    EXPECT_EQ(UserData::SaveData::ToJson(info), R"({"pets":{}})");
    // Level 0 is the answer for a pet that is not owned.
    EXPECT_EQ(info.GetLv("Pet_1"), 0);
    info.AddPet("Pet_1");
    // Raised to 2 first, so that a second AddPet setting it back to 1 would show.
    info.LvUp("Pet_1");
    platform::LogCapture log;
    info.AddPet("Pet_1");
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "펫 있는데 또 추가함 {key}"));
    EXPECT_EQ(info.GetLv("Pet_1"), 2);
    EXPECT_EQ(info.GetUserPetKindCount(), 1);
    EXPECT_EQ(UserData::SaveData::ToJson(info), R"({"pets":{"Pet_1":{"lv":2}}})");
}

TEST_F(PetInfoTest, LevellingAPetNotOwnedLogsAnErrorAndChangesNothing) {
    PetInfo info;
    platform::LogCapture log;
    info.LvUp("Pet_2");
    // Both ways of levelling log their own error, and AddLv answers 0.
    EXPECT_EQ(info.AddLv("Pet_2", 3), 0);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains("펫이 없는데 레벨업을 했따고?"));
    EXPECT_FALSE(info.HasPet("Pet_2"));
}
