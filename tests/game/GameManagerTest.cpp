#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/time/TimeMan.h"
#include "flow/AppManager.h"
#include "flow/FlowNeighbours.h"
#include "modes/GameManager.h"
#include "flow/IPlayerState.h"
#include "flow/IUserPropertyLog.h"
#include "flow/RuntimeDataManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/ScreenCapture.h"
#include "platform/engine/Time.h"
#include "platform/time/ManualWallClock.h"
#include "platform/time/WallClock.h"
#include "platform/tween/TweenRegistry.h"
#include "support/FreshEngineTest.h"

namespace {

// Writes down every call the game manager makes on the player's records.
class Recorder : public IPlayerState, public IUserPropertyLog {
public:
    std::vector<std::string> calls;
    int64_t lastLogIn = 0;
    int playDays = 0;
    int playMinutes = 0;
    int64_t lastLogInTs() const override { return lastLogIn; }
    void lastLogInTs(int64_t ts) override { lastLogIn = ts; }
    void AddPlayDay() override { ++playDays; }
    void AddPlayTimeMinute() override { ++playMinutes; }
    void SaveOnline(int64_t) override { calls.push_back("SaveOnline"); }
    void Save() override { calls.push_back("Save"); }
    void RestoreProductToScrap() override { calls.push_back("RestoreProductToScrap"); }
    void SaveTimeOff(const std::string& key) override { calls.push_back("SaveTimeOff " + key); }
    void SetDirtyProperty() override { calls.push_back("SetDirtyProperty"); }
    size_t Count(const std::string& call) const { return std::count(calls.begin(), calls.end(), call); }
};

class GameManagerTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        // A fixed wall time, so the log-in stamps compare exactly and no run falls on a local midnight.
        (void)platform::WallClock::InstallManual(platform::DateTime(2024, 1, 1, 15, 0, 0, platform::DateTimeKind::Utc),
                                                 platform::TimeSpan::FromHours(9));
        player = std::make_shared<Recorder>();
        FlowNeighbours::playerState(player);
        FlowNeighbours::userPropertyLog(player);
    }
    void TearDown() override {
        platform::Time::timeScale(1.0f);
        platform::WallClock::Install(nullptr);
        FreshEngineTest::TearDown();
    }
    std::shared_ptr<Recorder> player;
};

TEST_F(GameManagerTest, InitSizesTheTweensForTheBusiestScreens) {
    GameManager::Instance()->Init();
    const platform::TweenSettings& settings = platform::TweenRegistry::settings();
    EXPECT_TRUE(settings.recycleAllByDefault);
    EXPECT_TRUE(settings.useSafeMode);
    EXPECT_EQ(settings.tweenersCapacity, 1024);
    EXPECT_EQ(settings.sequencesCapacity, 256);
}

TEST_F(GameManagerTest, LogInCountsOnePlayDayPerLocalDay) {
    GameManager::Instance()->LogIn();
    EXPECT_EQ(player->playDays, 1);  // a new player
    EXPECT_EQ(player->lastLogIn, TimeMan::NowJs());
    GameManager::Instance()->LogIn();
    EXPECT_EQ(player->playDays, 1);  // the same day
    player->lastLogIn = TimeMan::NowJs() - 3LL * 24 * 3600 * 1000;
    GameManager::Instance()->LogIn();
    EXPECT_EQ(player->playDays, 2);  // any later day counts once
    EXPECT_EQ(player->Count("SetDirtyProperty"), 3u);
}

TEST_F(GameManagerTest, TheSaveAndThePlayMinuteStandStillWhilePaused) {
    AppManager::Instance();
    GameManager::Instance()->LogIn();
    player->calls.clear();
    Seconds(29);
    EXPECT_EQ(player->Count("Save"), 0u);
    engine->SendApplicationPause(true);
    Seconds(120);
    EXPECT_EQ(player->Count("Save"), 0u);
    EXPECT_EQ(player->playMinutes, 0);
    engine->SendApplicationPause(false);
    Seconds(1);
    EXPECT_EQ(player->calls, (std::vector<std::string>{"SaveOnline", "Save"}));
    Seconds(30);
    EXPECT_EQ(player->Count("Save"), 2u);
    EXPECT_EQ(player->playMinutes, 1);  // 60 s of game time since the log-in
}

TEST_F(GameManagerTest, LosingFocusSavesAndRegainingItDoesNot) {
    GameManager::Instance();
    engine->SendApplicationFocus(true);
    EXPECT_TRUE(player->calls.empty());
    engine->SendApplicationFocus(false);
    EXPECT_EQ(player->calls, std::vector<std::string>{"Save"});
}

TEST_F(GameManagerTest, QuitReturnsTheBeltsStampsTheWorldThenSaves) {
    GameManager::Instance();
    RuntimeDataManager::In()->EnterWorld("World_1_2");
    engine->SendApplicationQuit();
    EXPECT_EQ(player->calls, (std::vector<std::string>{"RestoreProductToScrap", "SaveTimeOff World_1_2", "Save"}));
}

TEST_F(GameManagerTest, QuitWithoutAWorldOrWithoutAPlayerWarns) {
    GameManager::Instance();
    platform::LogCapture log;
    engine->SendApplicationQuit();
    EXPECT_EQ(player->calls, std::vector<std::string>{"Save"});
    EXPECT_TRUE(
        log.Contains(platform::LogLevel::Warning, "앱이 꺼지는데 오프라인 시간저장을 할 WorldKey 가 없습니다."));

    engine = std::make_unique<platform::Engine>();
    Tessary::SingletonRegistry::ResetAll();
    GameManager::Instance();
    log.Clear();
    engine->SendApplicationQuit();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "앱이 꺼지는데 유저데이터가 null 입니다."));
}

// The developer screenshot: only Alt+S pressed in this frame takes one, named by the product and the local time.
TEST_F(GameManagerTest, AltAndSPressedThisFrameWriteAScreenshotNamedByTheLocalTime) {
    std::vector<std::string> shots;
    platform::ScreenCapture::Install([&](const std::string& path, std::string&) {
        shots.push_back(path);
        return true;
    });
    GameManager* manager = GameManager::Instance();
    const auto press = [&](platform::KeyCode key, bool down) {
        platform::Input::FeedKey(key, down);
        engine->StepFrame();
        manager->CaptureScreenShot();
    };
    press(platform::KeyCode::S, true);  // S alone
    press(platform::KeyCode::S, false);
    press(platform::KeyCode::LeftAlt, true);
    EXPECT_TRUE(shots.empty());
    press(platform::KeyCode::S, true);
    manager->CaptureScreenShot();  // the same frame again: S still went down in it
    press(platform::KeyCode::LeftAlt, true);  // a later frame with S held: not pressed in this one
    ASSERT_EQ(shots.size(), 2u);
    // 15:00 universal time at +9 hours is midnight of the next day.
    const std::string expected = std::filesystem::current_path().string() + "/../Screenshots/" +
                                 std::string(platform::Application::productName()) + "_20240102-000000.png";
    EXPECT_EQ(shots[0], expected);
    EXPECT_EQ(GameManager::ScreenShotPath(platform::DateTime(2025, 7, 4, 9, 5, 3, platform::DateTimeKind::Local)),
              std::filesystem::current_path().string() + "/../Screenshots/" +
                  std::string(platform::Application::productName()) + "_20250704-090503.png");
}

}  // namespace
