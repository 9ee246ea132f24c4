/*
 * Checks that the automatic-drop switch lives in the device's preferences, apart from the player's
 * record.
 */
#include <gtest/gtest.h>

#include "platform/storage/Preferences.h"
#include "support/FakeRecordNeighbours.h"
#include "userdata/LocalDataSetting.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

class LocalDataSettingTest : public testsupport::RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        // Preferences outlast a single test, so a value left earlier would spoil the check for the
        // default.
        platform::Preferences::Shared().DeleteKey("PACHINKO_AUTO");
    }
};

}  // namespace

TEST_F(LocalDataSettingTest, TheAutomaticDropStaysOnTheDeviceThroughACloudLoadAndANewPlayer) {
    EXPECT_FALSE(LocalDataSetting::pachinkoAuto());
    LocalDataSetting::pachinkoAuto(true);
    EXPECT_EQ(platform::Preferences::Shared().GetInt("PACHINKO_AUTO"), 1);

    User::Init();
    User::Open();
    // The loaded record does not mention the switch.
    ASSERT_TRUE(User::FromJson(R"({"UserConfig":{"version":"1.0"}})"));
    User::data()->RemoveData();
    EXPECT_TRUE(LocalDataSetting::pachinkoAuto());

    LocalDataSetting::pachinkoAuto(false);
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(platform::Preferences::Shared().GetInt("PACHINKO_AUTO", -1), 0);
}
