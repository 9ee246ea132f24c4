#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "flow/IPlayerStart.h"
#include "flow/TitleNeighbours.h"
#include "platform/sdk/NotificationService.h"
#include "platform/time/ManualWallClock.h"
#include "platform/time/WallClock.h"
#include "services/ILocalPushReads.h"
#include "services/LocalPushManager.h"
#include "support/FreshEngineTest.h"
#include "support/TempHome.h"

namespace {

using PushNotifiaction::LocalPushManager;

// Only the notification switch has state here; the manager both reads it and writes it, so tests
// set push directly and check it afterwards. The other answers are fixed.
class Player : public IPlayerStart {
public:
    bool termsAgree() const override { return true; }
    void termsAgree(bool) override {}
    bool pushNoti() const override { return push; }
    void pushNoti(bool value) override { push = value; }
    bool IsFirstMainWorld() const override { return false; }
    void NewWorld(const std::string&) override {}
    std::string GetMainWorldKey() const override { return "World_1_1"; }
    bool push = true;
};

// Figures as a test sets them; everything else does not apply.
class Reads : public PushNotifiaction::ILocalPushReads {
public:
    // An empty optional in the methods below means the reminder has no moment to be due. This one
    // returns a plain number, and its default of 0 schedules nothing.
    int64_t MainOfflineMaxSec() const override { return mainOffline; }
    std::optional<int64_t> EventOfflineMaxSec() const override { return std::nullopt; }
    std::optional<int64_t> ExperimentFullSec() const override { return std::nullopt; }
    std::optional<int64_t> GoldRushFullSec() const override { return std::nullopt; }
    int64_t OnlineTs() const override { return onlineTs; }
    int64_t NowTs() const override { return NOW_TS; }
    std::optional<std::string> ResearchName(const std::string&) const override { return std::nullopt; }
    std::optional<int64_t> ResearchRemainSec(const std::string&) const override { return std::nullopt; }
    std::optional<int64_t> EventOpenSec(int count) const override {
        if (!eventsOpen) return std::nullopt;
        // Opening number count lies that many weeks ahead: 1 gives 604800 s, 10 gives 6048000 s.
        return int64_t{count} * 7 * 86400;
    }
    std::optional<int64_t> EventRewardSec() const override { return std::nullopt; }

    // Milliseconds, like onlineTs. Absence reminders depend on the difference between the two, so
    // this constant does not have to agree with the manual wall clock below.
    static constexpr int64_t NOW_TS = 1'800'000'000'000;
    int64_t mainOffline = 0;
    int64_t onlineTs = NOW_TS;
    bool eventsOpen = false;
};

class LocalPushManagerTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        TitleNeighbours::playerStart(player);
        LocalPushManager::reads(reads);
    }
    void TearDown() override {
        // Takes the manual clock out again so that it does not reach tests that run later.
        platform::WallClock::Install(nullptr);
        FreshEngineTest::TearDown();
    }

    // The scheduled reminders by id, with their seconds from now.
    std::map<std::string, int64_t> Scheduled() const {
        std::map<std::string, int64_t> scheduled;
        // The manual clock stands still between scheduling and this read, so the differences come
        // out as exact seconds and can be compared for equality.
        for (const auto& r : platform::NotificationService::pending())
            scheduled[r.id] = static_cast<int64_t>((r.due - platform::WallClock::Current().UtcNow()).TotalSeconds());
        return scheduled;
    }

    testsupport::TempHome home;
    // Member initialisers run before SetUp, so the manual clock is in place before the engine and
    // the manager are used.
    platform::ManualWallClock& clock =
        platform::WallClock::InstallManual(platform::DateTime(2027, 1, 15, 12, 0, 0), platform::TimeSpan::Zero());
    std::shared_ptr<Player> player = std::make_shared<Player>();
    std::shared_ptr<Reads> reads = std::make_shared<Reads>();
};

TEST_F(LocalPushManagerTest, InitialiseAsksOnceAndBuildsTheTwentyTwoKindsInOrder) {
    LocalPushManager* manager = LocalPushManager::Instance();
    manager->Initialize();
    EXPECT_TRUE(manager->isInitialize());
    // Authorisation is requested once for the whole manager, not once per kind.
    EXPECT_EQ(platform::NotificationService::requestCount(), 1);
    EXPECT_TRUE(player->push);  // authorised
    std::vector<std::string> keys;
    for (const auto& kind : manager->pushDatas()) keys.push_back(kind->key);
    std::vector<std::string> expected = {"FULL_OFFLINE_REWARD_MAIN", "FULL_OFFLINE_REWARD_EVENT", "FULL_EXPERIMENT_POINT",
                                         "FULL_GOLDRUSH_CARD",       "OFFLINE_TIME_D3",           "OFFLINE_TIME_D7",
                                         "OFFLINE_TIME_D10",         "OFFLINE_TIME_D14",
                                         "FULL_RESEARCH_COMPLETE_LAB_01", "FULL_RESEARCH_COMPLETE_LAB_02",
                                         "FULL_RESEARCH_COMPLETE_LAB_03"};
    // Eleven fixed kinds, ten event openings and the event reward make twenty-two. The comparison
    // is on a list, so the order counts.
    for (int n = 1; n <= 10; ++n) expected.push_back("EVENT_OPEN_TIME_" + std::to_string(n));
    expected.push_back("EVENT_REWARD");
    EXPECT_EQ(keys, expected);
}

TEST_F(LocalPushManagerTest, WithTheSwitchOffNothingIsAskedOrScheduled) {
    player->push = false;
    // Eight hours of storage would be enough for a reminder, so the empty result below comes from
    // the switch alone.
    reads->mainOffline = 8 * 3600;
    LocalPushManager* manager = LocalPushManager::Instance();
    manager->Initialize();
    EXPECT_TRUE(manager->isInitialize());
    // Initialisation still finishes with the switch off; it just leaves out the permission
    // request.
    EXPECT_EQ(platform::NotificationService::requestCount(), 0);
    engine->SendApplicationFocus(false);
    EXPECT_TRUE(Scheduled().empty());
}

TEST_F(LocalPushManagerTest, LosingFocusSchedulesWhatIsFarEnoughAwayAndReturningCancelsIt) {
    struct Case {
        int64_t mainOffline;
        int64_t awaySec;
        std::map<std::string, int64_t> expected;
    };
    // An absence reminder is due its number of days after onlineTs, less the time already away.
    // Away for 3 days less 240 s, the seven-day one has 4 days and 240 s left. The storage
    // reminder needs more than 3600 s: 3600 is dropped and 3601 is kept.
    const std::vector<Case> cases = {
        // exactly an hour of storage, and the three-day absence due in four minutes: neither
        {3600, 3 * 86400 - 240, {{"OFFLINE_TIME_D7", 4 * 86400 + 240}, {"OFFLINE_TIME_D10", 7 * 86400 + 240},
                                 {"OFFLINE_TIME_D14", 11 * 86400 + 240}}},
        // every absence moment has passed
        {3601, 15 * 86400, {{"FULL_OFFLINE_REWARD_MAIN", 3601}}},
    };
    LocalPushManager::Instance()->Initialize();
    for (const Case& c : cases) {
        reads->mainOffline = c.mainOffline;
        reads->onlineTs = Reads::NOW_TS - c.awaySec * 1000;
        engine->SendApplicationFocus(false);
        EXPECT_EQ(Scheduled(), c.expected) << c.mainOffline;
        // Cancelling on return also gives the next case an empty list, so nothing from one case
        // can leak into the next.
        engine->SendApplicationFocus(true);
        EXPECT_TRUE(Scheduled().empty());
    }
}

TEST_F(LocalPushManagerTest, AtMostTenEventOpeningsAreScheduled) {
    reads->eventsOpen = true;
    // Twenty days is past the last absence reminder at fourteen, and mainOffline is 0, so event
    // openings are all that can appear.
    reads->onlineTs = Reads::NOW_TS - 20LL * 86400 * 1000;  // no absence reminder left
    LocalPushManager::Instance()->Initialize();
    engine->SendApplicationFocus(false);
    std::map<std::string, int64_t> expected;
    for (int n = 1; n <= 10; ++n) expected["EVENT_OPEN_TIME_" + std::to_string(n)] = int64_t{n} * 7 * 86400;
    EXPECT_EQ(Scheduled(), expected);
}

TEST_F(LocalPushManagerTest, ComingBackFromTheSystemSettingsTurnsTheSwitchOn) {
    LocalPushManager* manager = LocalPushManager::Instance();
    manager->Initialize();
    player->push = false;
    engine->SendApplicationFocus(true);
    EXPECT_FALSE(player->push);  // no trip to the settings: nothing changes
    // The request leaves a mark that the player went to the settings. The next return of focus
    // uses it to turn the switch on and clears it, so later returns change nothing.
    manager->RequestPermissionNative();
    engine->SendApplicationFocus(true);
    EXPECT_TRUE(player->push);
    EXPECT_FALSE(manager->everRequestNativePermission());
}

}  // namespace
