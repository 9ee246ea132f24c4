#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "Tessary/Singleton/SingletonRegistry.h"
#include "core/broadcast/Broadcaster.h"
#include "core/time/ConvertJsTime.h"
#include "core/time/TimeBase.h"
#include "core/time/TimeMan.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Time.h"
#include "platform/time/ManualWallClock.h"
#include "platform/time/WallClock.h"
#include "support/DateTimePrint.h"

using platform::DateTime;
using platform::DateTimeKind;
using platform::DayOfWeek;
using platform::TimeSpan;

namespace {

// A clock date-time: local wall-clock fields, universal kind.
DateTime Local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return DateTime(y, mo, d, h, mi, s, ms, DateTimeKind::Utc);
}
int64_t Js(const DateTime& local) { return ConvertJsTime::Convert(local); }

// The game clock with the device at +9 hours, Init run.
class TimeManTest : public ::testing::Test {
protected:
    void SetUp() override {
        Tessary::SingletonRegistry::ResetAll();
        RaroroduVodize::BroadcasterInner::Reset();
        clock = &platform::WallClock::InstallManual(DateTime(2024, 1, 1, 15, 0, 0, DateTimeKind::Utc),
                                                    TimeSpan::FromHours(9));
        TimeMan::In()->Init();
    }
    void TearDown() override {
        RaroroduVodize::BroadcasterInner::Reset();
        Tessary::SingletonRegistry::ResetAll();
        platform::WallClock::Install(nullptr);
    }

    // Sets the device clock so that the local wall clock shows `local`.
    void SetLocalNow(const DateTime& local) { clock->SetUtcNow(local - TimeSpan::FromHours(9)); }

    TimeMan& time() { return *TimeMan::In(); }

    platform::ManualWallClock* clock = nullptr;
};

}  // namespace

TEST_F(TimeManTest, NowIsUniversalTimePlusTheOffsetReadAtInit) {
    EXPECT_EQ(TimeMan::offsetJs(), 9 * 3'600'000);
    EXPECT_EQ(TimeMan::NowJs(), 1'704'153'600'000);  // 2024-01-02 00:00:00.000
    EXPECT_EQ(TimeMan::Now(), Local(2024, 1, 2));
    EXPECT_EQ(TimeMan::Now().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(TimeMan::Now().Hour(), 0);

    // The offset is read only at Init: a zone change later shows at the next start.
    clock->SetOffset(TimeSpan::FromHours(1));
    EXPECT_EQ(TimeMan::NowJs(), 1'704'153'600'000);

    // Before any Init the clock reads universal time.
    Tessary::SingletonRegistry::ResetAll();
    EXPECT_EQ(TimeMan::offsetJs(), 0);
    EXPECT_EQ(TimeMan::NowJs(), Js(Local(2024, 1, 1, 15)));

    // Universal now is rounded to the nearest millisecond, a half to the even neighbour.
    clock->SetUtcNow(DateTime(2024, 1, 1, 15, 0, 0, DateTimeKind::Utc).AddTicks(5'000));
    EXPECT_EQ(TimeMan::NowJs(), Js(Local(2024, 1, 1, 15)));
    clock->SetUtcNow(DateTime(2024, 1, 1, 15, 0, 0, DateTimeKind::Utc).AddTicks(15'000));
    EXPECT_EQ(TimeMan::NowJs(), Js(Local(2024, 1, 1, 15)) + 2);
}

TEST_F(TimeManTest, DailyResetIsTheComingMidnight) {
    EXPECT_EQ(time().GetNextResetTs(Local(2024, 1, 1, 23, 59, 59, 999)), Js(Local(2024, 1, 2)));
    EXPECT_EQ(time().GetNextResetTs(Local(2024, 1, 2)), Js(Local(2024, 1, 3)));
    EXPECT_EQ(time().GetNextResetTs(Local(2023, 12, 31, 12)), Js(Local(2024, 1, 1)));

    // A stamp from 23:59:59 is over a midnight one second later; one from 00:00:00 only at the next midnight.
    const int64_t lateStamp = Js(Local(2024, 1, 1, 23, 59, 59));
    const int64_t midnightStamp = Js(Local(2024, 1, 2));
    SetLocalNow(Local(2024, 1, 2));
    EXPECT_TRUE(time().IsMidnightOver(lateStamp));
    EXPECT_FALSE(time().IsMidnightOver(midnightStamp));
    SetLocalNow(Local(2024, 1, 2, 23, 59, 59, 999));
    EXPECT_FALSE(time().IsMidnightOver(midnightStamp));
    SetLocalNow(Local(2024, 1, 3));
    EXPECT_TRUE(time().IsMidnightOver(midnightStamp));

    // A clock set back before the stamp keeps it from being over.
    SetLocalNow(Local(2024, 1, 1, 12));
    EXPECT_FALSE(time().IsMidnightOver(lateStamp));
}

TEST_F(TimeManTest, SecondsLeftToTheResetTruncate) {
    struct Case {
        DateTime now;
        int32_t left;
    };
    const Case cases[] = {
        {Local(2024, 1, 1, 23, 59, 59, 500), 0},
        {Local(2024, 1, 1, 23, 59, 58, 999), 1},
        {Local(2024, 1, 1, 0, 0, 0, 0), 86'400},
        {Local(2024, 1, 1, 12, 0, 0, 0), 43'200},
    };
    for (const Case& c : cases) {
        SetLocalNow(c.now);
        EXPECT_EQ(time().GetLeftTimeSec(TimeMan::Now()), c.left) << c.now.ToString();
        EXPECT_EQ(time().GetLeftTimeSpan(TimeMan::Now()), TimeSpan::FromSeconds(c.left));
    }
}

TEST_F(TimeManTest, LeftSecondsOfADelay) {
    const int64_t before = Js(Local(2024, 1, 1, 8));
    struct Case {
        int64_t elapsedMs;
        int32_t left;
    };
    const Case cases[] = {{0, 60}, {59'999, 1}, {60'000, 0}, {60'999, 0}, {61'000, -1}, {-5'000, 65}};
    for (const Case& c : cases) {
        EXPECT_EQ(TimeBase::GetLeftSec(before + c.elapsedMs, before, 60), c.left) << c.elapsedMs;
        EXPECT_EQ(time().GetLeftExpireSec(before + c.elapsedMs, before, 60), c.left) << c.elapsedMs;
    }
}

TEST_F(TimeManTest, WeeklyResetEndsTheChosenWeekday) {
    // 2024-01-01 is a Monday.
    struct Case {
        DateTime stamp;
        DateTime reset;
    };
    const Case cases[] = {
        {Local(2024, 1, 1, 10), Local(2024, 1, 2)},     // Monday 10:00
        {Local(2023, 12, 31, 23), Local(2024, 1, 2)},   // Sunday 23:00
        {Local(2024, 1, 2, 0, 30), Local(2024, 1, 9)},  // Tuesday 00:30
        {Local(2024, 1, 1), Local(2024, 1, 2)},         // Monday 00:00
    };
    for (const Case& c : cases) {
        EXPECT_EQ(time().GetNextWeeklyResetTs(c.stamp, DayOfWeek::Monday), Js(c.reset)) << c.stamp.ToString();
    }

    const int64_t mondayTen = Js(Local(2024, 1, 1, 10));
    SetLocalNow(Local(2024, 1, 1, 23, 59, 59, 999));
    EXPECT_FALSE(time().IsWeeklyOver(mondayTen, DayOfWeek::Monday));
    SetLocalNow(Local(2024, 1, 2));
    EXPECT_TRUE(time().IsWeeklyOver(mondayTen, DayOfWeek::Monday));

    // The shop's test: the reset hour counts on the reset day, and the moment itself is over.
    EXPECT_FALSE(TimeBase::IsNextWeek(mondayTen, Js(Local(2024, 1, 2)) - 1, DayOfWeek::Monday, 0));
    EXPECT_TRUE(TimeBase::IsNextWeek(mondayTen, Js(Local(2024, 1, 2)), DayOfWeek::Monday, 0));
    EXPECT_TRUE(TimeBase::IsNextWeek(Js(Local(2024, 1, 1, 8)), Js(Local(2024, 1, 1, 9)), DayOfWeek::Monday, 9));
    EXPECT_FALSE(TimeBase::IsNextWeek(Js(Local(2024, 1, 1, 9)), Js(Local(2024, 1, 2, 8)), DayOfWeek::Monday, 9));
}

namespace {

int midnights = 0;
void CountMidnight() { ++midnights; }

}  // namespace

TEST_F(TimeManTest, MidnightCheckBroadcastsOnceAfterATickInTheLastSecond) {
    midnights = 0;
    RaroroduVodize::Broadcaster<>::EnableListener("OnMidnight", RaroroduVodize::Call<>::Bind<&CountMidnight>());

    SetLocalNow(Local(2024, 1, 1, 23, 59, 58, 400));
    time().CheckMidnight();
    EXPECT_EQ(time().midnightState(), 2);
    SetLocalNow(Local(2024, 1, 1, 23, 59, 59, 400));
    time().CheckMidnight();
    EXPECT_EQ(time().midnightState(), 1);
    EXPECT_EQ(midnights, 0);
    SetLocalNow(Local(2024, 1, 2, 0, 0, 0, 400));
    time().CheckMidnight();
    EXPECT_EQ(midnights, 1);
    for (int i = 1; i <= 3; ++i) {
        SetLocalNow(Local(2024, 1, 2, 0, 0, i, 400));
        time().CheckMidnight();
    }
    EXPECT_EQ(midnights, 1);

    // Two ticks that straddle the last second say nothing.
    SetLocalNow(Local(2024, 1, 2, 23, 59, 58, 500));
    time().CheckMidnight();
    SetLocalNow(Local(2024, 1, 3, 0, 0, 0, 500));
    time().CheckMidnight();
    SetLocalNow(Local(2024, 1, 3, 0, 0, 1, 500));
    time().CheckMidnight();
    EXPECT_EQ(midnights, 1);
}

TEST_F(TimeManTest, MidnightWithoutListenersIsQuiet) {
    SetLocalNow(Local(2024, 1, 1, 23, 59, 59, 400));
    time().CheckMidnight();
    SetLocalNow(Local(2024, 1, 2, 0, 0, 0, 400));
    EXPECT_NO_THROW(time().CheckMidnight());
    EXPECT_EQ(time().midnightState(), 2);
}

// The check as the game runs it: on the global scheduler, once per second of game time, frame by frame.
class TimeManRoutineTest : public TimeManTest {
protected:
    void SetUp() override {
        engine = std::make_unique<platform::Engine>();
        TimeManTest::SetUp();  // runs Init, which starts the check
        midnights = 0;
        RaroroduVodize::Broadcaster<>::EnableListener("OnMidnight", RaroroduVodize::Call<>::Bind<&CountMidnight>());
    }
    void TearDown() override {
        TimeManTest::TearDown();
        engine.reset();
    }

    // Frames of 0.1 s; the device clock moves with real time, paused or not.
    void Run(double seconds) {
        for (int i = 0; i < int(seconds * 10 + 0.5); ++i) {
            clock->Advance(TimeSpan::FromMilliseconds(100));
            engine->StepFrame(0.1);
        }
    }

    std::unique_ptr<platform::Engine> engine;
};

TEST_F(TimeManRoutineTest, BroadcastsOnceAfterATickThatCrossesMidnight) {
    ASSERT_TRUE(time().midnightCheck().IsRunning());
    SetLocalNow(Local(2024, 1, 1, 23, 59, 50, 50));
    Run(20);
    EXPECT_EQ(midnights, 1);
    Run(10);
    EXPECT_EQ(midnights, 1);

    // A second Init keeps the one check: the next midnight is told once, too.
    time().Init();
    SetLocalNow(Local(2024, 1, 2, 23, 59, 50, 50));
    Run(20);
    EXPECT_EQ(midnights, 2);
}

TEST_F(TimeManRoutineTest, NothingIsToldWhileTheGameIsPausedOverMidnight) {
    SetLocalNow(Local(2024, 1, 1, 23, 59, 50, 50));
    Run(5);
    platform::Time::timeScale(0.0f);
    Run(10);
    platform::Time::timeScale(1.0f);
    Run(10);
    EXPECT_EQ(midnights, 0);
    EXPECT_EQ(time().midnightState(), 2);
    // The records still see the day change.
    EXPECT_TRUE(time().IsMidnightOver(Js(Local(2024, 1, 1, 23, 59, 50))));
}

TEST_F(TimeManRoutineTest, TheCheckSurvivesAThrowingListenerAndEndsWithItsClock) {
    struct Thrower {
        platform::Lifetime life;
        void OnMidnight() { throw std::runtime_error("bad listener"); }
    };
    Thrower thrower;
    RaroroduVodize::Broadcaster<>::EnableListener(
        "OnMidnight",
        RaroroduVodize::Call<>::Bind<&Thrower::OnMidnight>(platform::WeakRef<Thrower>(&thrower, thrower.life)));
    platform::LogCapture log;
    SetLocalNow(Local(2024, 1, 1, 23, 59, 50, 50));
    Run(20);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "bad listener"));
    EXPECT_EQ(midnights, 1);  // registered before the thrower
    EXPECT_TRUE(time().midnightCheck().IsRunning());

    const platform::Coroutine check = time().midnightCheck();
    Tessary::SingletonRegistry::ResetAll();
    Run(2);
    EXPECT_FALSE(check.IsRunning());
}
