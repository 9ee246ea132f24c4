/*
 * Checks the time arithmetic of TimeBase and its holder of a server time. The first two tests are
 * pure calculations on fixed dates. The last one drives a holder through its requests by keeping
 * the answer callback and calling it by hand, with the game clock standing still, so that the
 * state between question and answer can be seen.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Tessary/Singleton/SingletonRegistry.h"
#include "core/time/ConvertJsTime.h"
#include "core/time/TimeBase.h"
#include "core/time/TimeMan.h"
#include "platform/time/ManualWallClock.h"
#include "platform/time/WallClock.h"

using platform::DateTime;
using platform::DateTimeKind;
using platform::DayOfWeek;
using platform::TimeSpan;

TEST(TimeBaseTest, TimesOfDayAndMidnights) {
    const DateTime eight(2024, 5, 1, 8, 0, 0, DateTimeKind::Local);
    const DateTime nine(2024, 5, 1, 9, 0, 0);
    EXPECT_EQ(TimeBase::GetLastTime(eight, 9, 0, 0), DateTime(2024, 4, 30, 9, 0, 0));
    // The kind is checked by itself because the comparison above passes against a date built
    // without one.
    EXPECT_EQ(TimeBase::GetLastTime(eight, 9, 0, 0).Kind(), DateTimeKind::Local);
    // A time of day that is exactly now counts as the last one, so the next one is a full day
    // later. At eight, the last nine o'clock was on the day before.
    EXPECT_EQ(TimeBase::GetLastTime(nine, 9, 0, 0), nine);
    EXPECT_EQ(TimeBase::GetNextTime(nine, 9, 0, 0), DateTime(2024, 5, 2, 9, 0, 0));
    EXPECT_EQ(TimeBase::GetNextTime(eight, 9, 0, 0), nine);
    EXPECT_EQ(TimeBase::GetLastMidnight(DateTime(2024, 2, 29, 13, 5, 0)), DateTime(2024, 2, 29));
    EXPECT_EQ(TimeBase::GetNextMidnight(DateTime(2024, 2, 29, 13, 5, 0)), DateTime(2024, 3, 1));
    // Midnight itself gives the following midnight, never the same moment.
    EXPECT_EQ(TimeBase::GetNextMidnight(DateTime(2024, 2, 29)), DateTime(2024, 3, 1));

    // Days are counted by date, not by 24 hours: two minutes across midnight make 1, and the
    // reverse order makes -1.
    EXPECT_EQ(TimeBase::GetElapsedDay(DateTime(2024, 1, 1, 23, 59, 0), DateTime(2024, 1, 2, 0, 1, 0)), 1);
    EXPECT_EQ(TimeBase::GetElapsedDay(DateTime(2024, 1, 2, 0, 1, 0), DateTime(2024, 1, 1, 23, 59, 0)), -1);
    // From 31 December to 1 March is 31 + 29 + 1 = 61 dates in a leap year, though just 60 whole
    // days have passed between the two times.
    EXPECT_EQ(TimeBase::GetElapsedDay(ConvertJsTime::Convert(DateTime(2023, 12, 31, 12, 0, 0, DateTimeKind::Utc)),
                                      ConvertJsTime::Convert(DateTime(2024, 3, 1, 1, 0, 0, DateTimeKind::Utc))),
              61);
}

TEST(TimeBaseTest, WeekdaysAndConversions) {
    const DateTime wednesday(2024, 5, 1, 10, 0, 0);  // a Wednesday
    EXPECT_EQ(TimeBase::GetNextWeekday(wednesday, DayOfWeek::Sunday), DateTime(2024, 5, 5, 10, 0, 0));
    // A weekday that is today gives the same moment back, not the one a week later.
    EXPECT_EQ(TimeBase::GetNextWeekday(wednesday, DayOfWeek::Wednesday), wednesday);
    EXPECT_EQ(TimeBase::GetNextWeek(wednesday, DayOfWeek::Sunday, 9, 0, 0), DateTime(2024, 5, 6, 9, 0, 0));
    EXPECT_EQ(TimeBase::GetNextWeek(wednesday, DayOfWeek::Wednesday, 11, 0, 0), DateTime(2024, 5, 1, 11, 0, 0));

    // Both calls take the earlier time first and return second minus first: 3,500 - 1,000 ms is
    // 2.5 s. A second time that lies before the first gives a negative result.
    EXPECT_DOUBLE_EQ(TimeBase::GetRemainedSec(int64_t(1'000), int64_t(3'500)), 2.5);
    EXPECT_DOUBLE_EQ(TimeBase::GetElapsedSec(int64_t(1'000), int64_t(3'500)), 2.5);
    EXPECT_DOUBLE_EQ(TimeBase::GetRemainedSec(wednesday, wednesday.AddSeconds(90)), 90.0);
    EXPECT_DOUBLE_EQ(TimeBase::GetElapsedSec(wednesday, wednesday.AddSeconds(-1.5)), -1.5);
    // The fraction is cut toward zero, not rounded: 1,999.9 becomes 1,999 and -1.5 becomes -1.
    EXPECT_EQ(TimeBase::SecToMillis(1.9999), 1'999);
    EXPECT_EQ(TimeBase::SecToMillis(-0.0015), -1);
    EXPECT_DOUBLE_EQ(TimeBase::MillisToSec(1'500), 1.5);
}

TEST(TimeBaseTest, ServerHolderQueriesWhenForcedAndAnswersItsOwnNowFromTheGameClock) {
    Tessary::SingletonRegistry::ResetAll();
    platform::WallClock::InstallManual(DateTime(2024, 1, 1, 15, 0, 0, DateTimeKind::Utc), TimeSpan::FromHours(9));
    TimeMan::In()->Init();

    TimeBase::TimeQueryDone pending;
    int queries = 0, refreshed = 0, ended = 0;
    auto holder = std::make_unique<TimeBase>(
        "svr", 540.0f,
        [&](TimeBase::TimeQueryDone done) {
            // The query does not answer by itself. It stores the callback, so the request stays
            // open until the test calls it.
            ++queries;
            pending = std::move(done);
        },
        60'000.0f, [&] { ++refreshed; });
    // The offset is given in minutes and kept in seconds: 540 * 60 = 32,400.
    EXPECT_FLOAT_EQ(holder->timeZoneOffsetSec, 32'400.0f);
    EXPECT_FALSE(holder->initialized());
    EXPECT_FALSE(holder->CheckNeedRefresh());

    // Without a basis an unforced request ends at once.
    holder->RequestTimeRefresh([&] { ++ended; }, false);
    EXPECT_EQ(queries, 0);
    EXPECT_EQ(ended, 1);

    holder->RequestTimeRefresh([&] { ++ended; }, true);
    EXPECT_TRUE(holder->isTimeQuerying);
    // The answer closes the query, stores the basis, and runs the refresh callback and the
    // caller's callback once each.
    pending(1'234);
    EXPECT_FALSE(holder->isTimeQuerying);
    EXPECT_EQ(holder->svrBasisTime, 1'234);
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(ended, 2);

    // A zero answer sets nothing; the request still ends.
    holder->RequestTimeRefresh({}, true);
    pending(0);
    EXPECT_EQ(holder->svrBasisTime, 1'234);
    EXPECT_EQ(refreshed, 1);

    // The basis never changes the holder's now.
    EXPECT_EQ(holder->NowJs(), TimeMan::NowJs());
    EXPECT_DOUBLE_EQ(holder->GetElapsedSec(TimeMan::NowJs() - 2'000), 2.0);

    // An answer that comes after the holder is gone touches nothing.
    holder->RequestTimeRefresh({}, true);
    // The stored callback outlives the holder, so it must notice that the holder is gone before it
    // writes the basis.
    holder.reset();
    pending(99);

    // The clock and the singletons are shared by the whole process, so both are put back for later
    // tests.
    Tessary::SingletonRegistry::ResetAll();
    platform::WallClock::Install(nullptr);
}
