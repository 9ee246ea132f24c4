/*
 * Drives the app's pause and return handling with the engine's own pause messages and reads the
 * result from static state. A pause stops game time and passes a SleepRec to the sleep-in
 * handlers. The return restores time and passes a record with its end filled in to the sleep-out
 * handlers. Start-up settings and the stored language are checked the same way, through static
 * getters. As that state outlives a single test, the fixture puts time scale and application
 * settings back afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/AppManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "support/FreshEngineTest.h"
#include "support/TempHome.h"

namespace {

TEST(SleepRecTest, FiveWholeSecondsAreIgnorableSixAreNot) {
    // The limit works on whole seconds: 5999 ms counts as 5 and is still ignorable, 6000 ms counts
    // as 6 and is not.
    const std::pair<int64_t, bool> cases[] = {{0, true}, {5000, true}, {5999, true}, {6000, false}, {60000, false}};
    for (const auto& [ms, ignorable] : cases) {
        SleepRec rec(1000, false);
        rec.SetSleptOut(1000 + ms, false);
        EXPECT_EQ(rec.Ignorable(SleepRec::IGNORABLE_DURATION_SEC), ignorable) << ms;
    }
    // The flag given at the return overrides the length: 600000 ms is 600 seconds, far over the
    // limit, yet the sleep stays ignorable.
    SleepRec forced(0, false);
    forced.SetSleptOut(600000, true);
    EXPECT_TRUE(forced.Ignorable(SleepRec::IGNORABLE_DURATION_SEC));
    EXPECT_EQ(forced.GetDurationSec(), 600);
}

struct AppListener {
    std::vector<std::string>* log;
    void In(const SleepRec&) { log->push_back("in"); }
    // The two texts make the order visible: a handler run before the end time is stored would log
    // "out without end".
    void Out(const SleepRec& rec) { log->push_back(rec.tsSleptOut ? "out" : "out without end"); }
};

class AppManagerTest : public testsupport::FreshEngineTest {
protected:
    void TearDown() override {
        // A pause sets the scale to 0, so a test that ends while paused must not hand that on.
        platform::Time::timeScale(1.0f);
        platform::Application::Reset();
        FreshEngineTest::TearDown();
    }
    testsupport::TempHome home;
};

TEST_F(AppManagerTest, InitAppliesTheStartUpSettings) {
    AppManager::Instance()->Init();
    EXPECT_EQ(platform::Time::targetFrameRate(), 60);
    EXPECT_TRUE(platform::Application::keepScreenOn());
    EXPECT_FALSE(platform::Application::multiTouchEnabled());
}

TEST_F(AppManagerTest, APauseStopsGameTimeAndHandlersGetTheRecordInOrder) {
    std::vector<std::string> log;
    AppListener listener{&log};
    AppManager::Instance();
    AppManager::AddSleepInHandler(AppManager::SleepHandler::Of<&AppListener::In>(&listener));
    AppManager::AddSleepOutHandler(AppManager::SleepHandler::Of<&AppListener::Out>(&listener));
    // Registering the same handler twice is allowed and keeps both entries, so the removal below
    // still leaves one to be called.
    AppManager::AddSleepOutHandler(AppManager::SleepHandler::Of<&AppListener::Out>(&listener));
    AppManager::RemoveSleepOutHandler(AppManager::SleepHandler::Of<&AppListener::Out>(&listener));  // one of the two

    engine->SendApplicationPause(false);  // a return without a pause does nothing
    EXPECT_TRUE(log.empty());
    engine->SendApplicationPause(true);
    EXPECT_TRUE(AppManager::isAppSleeping());
    EXPECT_TRUE(AppManager::isAppSleepingOut());
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
    engine->SendApplicationPause(true);  // a second pause replaces the record
    engine->SendApplicationPause(false);
    // Two pauses give two "in"; the single return gives one "out", because one of the two equal
    // registrations is left.
    EXPECT_EQ(log, (std::vector<std::string>{"in", "in", "out"}));
    EXPECT_FALSE(AppManager::isAppSleeping());
    EXPECT_FALSE(AppManager::isAppSleepingOut());
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
}

TEST_F(AppManagerTest, TheOneShotIgnoreSwitchLastsOnePause) {
    std::vector<bool> ignored;
    AppManager::Instance();
    // The plus sign turns the lambda into a plain function pointer, so this handler has no owner
    // object, unlike the Probe one.
    AppManager::AddSleepOutHandler(AppManager::SleepHandler::Of(+[](const SleepRec&) {}));
    struct Probe {
        std::vector<bool>* seen;
        void Out(const SleepRec& rec) { seen->push_back(rec.ignoreSleep); }
    } probe{&ignored};
    AppManager::AddSleepOutHandler(AppManager::SleepHandler::Of<&Probe::Out>(&probe));
    // Set once before two rounds: the first record carries the ignore mark, and the second must
    // not, which gives true, false.
    AppManager::SetIgnoreSleep();
    for (int i = 0; i < 2; ++i) {
        engine->SendApplicationPause(true);
        engine->SendApplicationPause(false);
    }
    EXPECT_EQ(ignored, (std::vector<bool>{true, false}));
}

TEST_F(AppManagerTest, TheLanguageIsStoredAtOnce) {
    // With nothing saved the answer is empty rather than some default language, so callers can
    // tell a first start apart.
    EXPECT_EQ(AppManager::LoadLanguage(), std::nullopt);
    AppManager::SaveLanguage(platform::SystemLanguage::Korean);
    platform::Preferences::ResetShared();  // read back from the file
    EXPECT_EQ(AppManager::LoadLanguage(), platform::SystemLanguage::Korean);
    // The language is stored as its enum number. Renumbering SystemLanguage would make existing
    // saves load as another language.
    EXPECT_EQ(platform::Preferences::Shared().GetInt("Lang"), 23);
}

}  // namespace
