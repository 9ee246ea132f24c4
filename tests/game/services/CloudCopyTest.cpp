/*
 * Checks the reading of a saved cloud copy, the waiting time between cloud loads, and the hidden
 * button that reports user data after many presses. The fixture opens a fresh player in a
 * temporary home, and that player's own JSON serves as the valid copy from which the broken ones
 * are made.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/LogCapture.h"
#include "platform/time/ManualWallClock.h"
#include "platform/time/WallClock.h"
#include "services/CloudCopy.h"
#include "services/GlobalData.h"
#include "ui/lobby/UIPopCloudLoadView.h"
#include "ui/lobby/UIUserDataSender.h"
#include "support/FreshEngineTest.h"
#include "support/TempHome.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

class CloudCopyTest : public testsupport::FreshEngineTest {
protected:
    testsupport::TempHome home;
    void SetUp() override {
        FreshEngineTest::SetUp();
        // The player must be initialised and opened before ToJson can supply a whole state.
        User::Init();
        User::Open();
    }
    void TearDown() override {
        // Takes away the manual clock that the cool-down test installs for the whole process; in
        // the other tests there is none to remove.
        platform::WallClock::Install(nullptr);
        FreshEngineTest::TearDown();
    }
};

TEST_F(CloudCopyTest, OnlyAWholeStateNamingEveryRecordReads) {
    const std::string whole = User::ToJson();
    EXPECT_NE(CloudCopy::Read(whole), nullptr);

    nlohmann::ordered_json lacking = nlohmann::ordered_json::parse(whole);
    lacking.erase("PetInfo");
    nlohmann::ordered_json wrongRecord = nlohmann::ordered_json::parse(whole);
    // Still valid JSON with every record named, but an array stands where the record's object
    // belongs.
    wrongRecord["UserConfig"] = nlohmann::ordered_json::array({1});
    platform::LogCapture log;
    // The five texts are a copy cut in half, text that is not JSON, JSON of the wrong shape, a
    // missing record and a record of the wrong kind.
    for (const std::string& text : {whole.substr(0, whole.size() / 2), std::string("{not json"), std::string("[]"),
                                    lacking.dump(), wrongRecord.dump()}) {
        EXPECT_EQ(CloudCopy::Read(text), nullptr) << text.substr(0, 60);
    }
    EXPECT_GE(log.Count(platform::LogLevel::Warning), 4u);
    // Nothing saved is no copy, and no fault.
    EXPECT_EQ(CloudCopy::Read(std::nullopt), nullptr);
    EXPECT_EQ(CloudCopy::Read(std::string()), nullptr);
}

TEST_F(CloudCopyTest, TheCoolDownIsOverOnADeviceThatNeverLoadedAndWholeRightAfterALoad) {
    platform::ManualWallClock& clock =
        platform::WallClock::InstallManual(platform::DateTime(2027, 1, 15, 12, 0, 0), platform::TimeSpan::Zero());
    auto* view = platform::GameObject::Create("CloudLoad")->AddComponent<UIPopCloudLoadView>();
    EXPECT_EQ(view->GetCloudLoadCoolTime(), platform::TimeSpan::Zero());
    // Note the sense of the name: it answers true here, where no waiting time is left.
    EXPECT_TRUE(view->IsCloudCoolTimeOn());

    GlobalData::StampCloudLoadTime();
    EXPECT_EQ(view->GetCloudLoadCoolTime(), platform::TimeSpan::FromSeconds(300));  // the Define table's value
    clock.Advance(platform::TimeSpan::FromSeconds(299));
    // 300 - 299 leaves one second.
    EXPECT_EQ(view->GetCloudLoadCoolTime(), platform::TimeSpan::FromSeconds(1));
    // A clock set back never shows more than the whole cool-down.
    clock.Advance(platform::TimeSpan::FromHours(-5));
    // Five hours back puts the stamp 17701 s in the future. Plain subtraction would give 18001 s
    // to wait, so the result is capped at 300.
    EXPECT_EQ(view->GetCloudLoadCoolTime(), platform::TimeSpan::FromSeconds(300));
}

TEST_F(CloudCopyTest, TheUserDataSenderActsOnThe30thPressOnlyOncePerEnabling) {
    platform::LogCapture log;
    auto* sender = platform::GameObject::Create("Sender")->AddComponent<UIUserDataSender>();
    for (int press = 1; press <= 29; ++press) sender->OnBtnUserDataReport();
    EXPECT_FALSE(sender->sent);
    sender->OnBtnUserDataReport();
    EXPECT_TRUE(sender->sent);
    EXPECT_EQ(sender->clickCount, 30);
    sender->OnBtnUserDataReport();
    // Presses after the report are no longer counted, so the counter stays at 30.
    EXPECT_EQ(sender->clickCount, 30);
    // Disabling and enabling clears both the counter and the sent mark, so a new report takes
    // another 30 presses.
    sender->gameObject()->SetActive(false);
    sender->gameObject()->SetActive(true);
    EXPECT_FALSE(sender->sent);
    EXPECT_EQ(sender->clickCount, 0);
}

}  // namespace
