/*
 * Checks how GlobalData keeps the cloud save and load dates and the sign-in choice in the
 * preferences. A manual wall clock makes the default dates exact, and a temporary home is set up
 * for each test.
 */
#include <gtest/gtest.h>

#include "core/time/TimeMan.h"
#include "platform/engine/LogCapture.h"
#include "platform/storage/Preferences.h"
#include "platform/time/ManualWallClock.h"
#include "platform/time/WallClock.h"
#include "services/GlobalData.h"
#include "support/FreshEngineTest.h"
#include "support/TempHome.h"

namespace {

class GlobalDataTest : public testsupport::FreshEngineTest {
protected:
    void TearDown() override {
        // Takes the manual clock out again so that it doesn't carry over into later tests.
        platform::WallClock::Install(nullptr);
        FreshEngineTest::TearDown();
    }
    testsupport::TempHome home;
    // The initializer installs the clock, so it is in place while the fixture is constructed,
    // before SetUp runs.
    platform::ManualWallClock& clock =
        platform::WallClock::InstallManual(platform::DateTime(2027, 1, 15, 12, 0, 0), platform::TimeSpan::Zero());
};

TEST_F(GlobalDataTest, ADateNeverSetOrUnreadableIsOneDayBeforeTheFirstReadAndStoredAtOnce) {
    // The save date holds text where a number belongs, while the load date is never set, so the
    // two reads below cover both ways to the default. Only the unreadable one must warn.
    platform::Preferences::Shared().SetString(GlobalData::CLOUD_SAVE_TIME_PREF, "{\"Ticks\":\"soon\"}");
    const platform::DateTime dayBefore = TimeMan::Now().AddDays(-1);
    platform::LogCapture log;
    EXPECT_EQ(GlobalData::CloudLoadTime(), dayBefore);
    EXPECT_EQ(GlobalData::CloudSaveTime(), dayBefore);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "CloudSaveTime"));
    const std::string stored = "{\"Ticks\":" + std::to_string(dayBefore.Ticks()) + "}";
    EXPECT_EQ(platform::Preferences::Shared().GetString(GlobalData::CLOUD_LOAD_TIME_PREF), stored);
    EXPECT_EQ(platform::Preferences::Shared().GetString(GlobalData::CLOUD_SAVE_TIME_PREF), stored);

    // A default made anew now would be five hours later, so an unchanged date proves that the
    // stored one was used.
    clock.Advance(platform::TimeSpan::FromHours(5));
    GlobalData::Reset();
    EXPECT_EQ(GlobalData::CloudLoadTime(), dayBefore);  // read back from the preference
    GlobalData::StampCloudLoadTime();
    EXPECT_EQ(GlobalData::CloudLoadTime(), TimeMan::Now());
}

TEST_F(GlobalDataTest, TheSignInChoiceFollowsThePreference) {
    EXPECT_FALSE(GlobalData::IsServiceLogin());
    GlobalData::IsServiceLogin(true);
    EXPECT_TRUE(GlobalData::IsServiceLogin());
    platform::Preferences::Shared().SetInt(GlobalData::SERVICE_LOGIN_PREF, 0);  // as a failed sign-in stores it
    EXPECT_FALSE(GlobalData::IsServiceLogin());
}

}  // namespace
