/*
 * Checks calendar dates, time spans and the replaceable wall clock that supplies the current time
 * and the local offset. DateTime and TimeSpan both count ticks of 100 ns, and results outside
 * their range stop at the nearest end instead of wrapping. Conversions between local and universal
 * time read the offset from the installed clock, so those tests install a manual one first.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/engine/LogCapture.h"
#include "platform/time/DateTime.h"
#include "platform/time/ManualWallClock.h"
#include "platform/time/SystemWallClock.h"
#include "platform/time/WallClock.h"
#include "support/DateTimePrint.h"

using platform::DateTime;
using platform::DateTimeKind;
using platform::DayOfWeek;
using platform::TimeSpan;

namespace {

class DateTimeTest : public ::testing::Test {
protected:
    // The installed clock is shared by the whole process. Passing null brings the system clock
    // back, so a manual clock cannot leak into the next test.
    void TearDown() override { platform::WallClock::Install(nullptr); }
};

}  // namespace

TEST_F(DateTimeTest, FieldsRoundTripAcrossTheCalendar) {
    struct Case {
        int y, mo, d, h, mi, s, ms;
        DayOfWeek dow;
        int dayOfYear;
    };
    // The rows sit on the edges of the leap-year rules. Day 60 is 29 February in 2000 (31 + 29)
    // but 1 March in 2100 (31 + 28 + 1).
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, DayOfWeek::Monday, 1},
        {1970, 1, 1, 0, 0, 0, 0, DayOfWeek::Thursday, 1},
        {2000, 2, 29, 12, 30, 15, 250, DayOfWeek::Tuesday, 60},
        {2000, 12, 31, 23, 59, 59, 999, DayOfWeek::Sunday, 366},  // last day of a 400-year cycle
        {2023, 12, 31, 8, 0, 0, 0, DayOfWeek::Sunday, 365},
        {2024, 1, 1, 15, 0, 0, 0, DayOfWeek::Monday, 1},
        {2100, 3, 1, 0, 0, 0, 0, DayOfWeek::Monday, 60},  // 2100 is no leap year
        {9999, 12, 31, 23, 59, 59, 999, DayOfWeek::Friday, 365},
    };
    for (const Case& c : cases) {
        const DateTime dt(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms, DateTimeKind::Utc);
        SCOPED_TRACE(dt.ToString());
        EXPECT_EQ(dt.Year(), c.y);
        EXPECT_EQ(dt.Month(), c.mo);
        EXPECT_EQ(dt.Day(), c.d);
        EXPECT_EQ(dt.Hour(), c.h);
        EXPECT_EQ(dt.Minute(), c.mi);
        EXPECT_EQ(dt.Second(), c.s);
        EXPECT_EQ(dt.Millisecond(), c.ms);
        EXPECT_EQ(dt.DayOfWeek(), c.dow);
        EXPECT_EQ(dt.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(dt.Kind(), DateTimeKind::Utc);
    }
    // 719,162 days lie between 1 January of year 1 and 1970, at 864,000,000,000 ticks a day.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    // A millisecond is 10,000 ticks, so the last whole millisecond starts 9,999 ticks before the
    // final tick.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks() + 9'999, DateTime::MaxTicks);
}

TEST_F(DateTimeTest, ArithmeticCrossesMonthsAndYearsAndStopsAtTheCalendarEnds) {
    const DateTime eve(2023, 12, 31, 23, 59, 59, 999, DateTimeKind::Local);
    const DateTime next = eve.AddMilliseconds(1);
    // Equality compares the moment and ignores the kind: a Local value equals one built without a
    // kind. That is why the kind gets a check of its own.
    EXPECT_EQ(next, DateTime(2024, 1, 1));
    EXPECT_EQ(next.Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime(2024, 2, 28).AddDays(1).Day(), 29);
    EXPECT_EQ(DateTime(2024, 3, 1).AddDays(-1).Day(), 29);
    EXPECT_EQ(eve.Date(), DateTime(2023, 12, 31));
    EXPECT_EQ(eve.TimeOfDay(), TimeSpan(0, 23, 59, 59, 999));
    EXPECT_EQ(DateTime(2024, 1, 2) - DateTime(2024, 1, 1, 12, 0, 0), TimeSpan(12, 0, 0));

    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddTicks(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime(2024, 1, 1).Add(TimeSpan::MaxValue()), DateTime::MaxValue());
}

TEST_F(DateTimeTest, ImpossibleFieldsAreLoggedAndGiveTheFirstMoment) {
    platform::LogCapture log;
    const DateTime bad(2023, 2, 29, 0, 0, 0, DateTimeKind::Utc);
    // 2023 has no 29 February. The constructor does not throw: it logs one error, falls back to
    // tick 0 and still keeps the kind it was given.
    EXPECT_EQ(bad.Ticks(), 0);
    EXPECT_EQ(bad.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
    EXPECT_FALSE(DateTime::IsValid(2024, 13, 1));
    EXPECT_FALSE(DateTime::IsValid(2024, 1, 1, 24));
    EXPECT_TRUE(DateTime::IsValid(2024, 2, 29, 23, 59, 59, 999));
}

TEST_F(DateTimeTest, KindConversionsUseTheInstalledZone) {
    platform::WallClock::InstallManual(DateTime(2024, 1, 1, 15, 0, 0, DateTimeKind::Utc), TimeSpan::FromHours(9));
    const DateTime local(2024, 1, 2, 0, 0, 0, DateTimeKind::Local);
    // Midnight on 2 January at nine hours ahead is 15:00 UTC on 1 January, so the date changes
    // along with the hour.
    EXPECT_EQ(local.ToUniversalTime(), DateTime(2024, 1, 1, 15, 0, 0));
    EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime(2024, 1, 2, 0, 0, 0).ToUniversalTime(), DateTime(2024, 1, 1, 15, 0, 0));  // unspecified
    const DateTime utc(2024, 1, 1, 15, 0, 0, DateTimeKind::Utc);
    // A value that is already UTC must not be shifted a second time; the same goes for the local
    // value at the end.
    EXPECT_EQ(utc.ToUniversalTime().Ticks(), utc.Ticks());
    EXPECT_EQ(utc.ToLocalTime(), local);
    EXPECT_EQ(utc.ToLocalTime().Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.ToLocalTime().Ticks(), local.Ticks());
}

TEST_F(DateTimeTest, ManualClockStepsAndTheSystemClockComesBack) {
    auto& clock = platform::WallClock::InstallManual(DateTime(2024, 5, 1, 10, 0, 0), TimeSpan::FromHours(-5));
    // The start time was given without a kind, yet the clock reports it as UTC, and the offset of
    // -5 hours does not shift it.
    EXPECT_EQ(platform::WallClock::Current().UtcNow().Kind(), DateTimeKind::Utc);
    clock.Advance(TimeSpan::FromMilliseconds(1500));
    EXPECT_EQ(platform::WallClock::Current().UtcNow(), DateTime(2024, 5, 1, 10, 0, 1, 500));
    EXPECT_EQ(platform::WallClock::Current().CurrentUtcOffset(), TimeSpan::FromHours(-5));

    platform::WallClock::Install(nullptr);
    EXPECT_NE(dynamic_cast<const platform::SystemWallClock*>(&platform::WallClock::Current()), nullptr);
    EXPECT_GT(platform::WallClock::Current().UtcNow(), DateTime(2024, 1, 1));
}

TEST(TimeSpanTest, ComponentsTotalsAndRounding) {
    const TimeSpan span(1, 2, 3, 4, 567);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 567);
    EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(90).TotalMinutes(), 1.5);
    // Each part of a negative span carries the sign, so code that prints one must not expect
    // positive hours.
    EXPECT_EQ((-span).Hours(), -2);

    struct Case {
        int64_t ticks, millis;
    };
    // Halves go to the even millisecond: 15,000 ticks (1.5 ms) and 25,000 ticks (2.5 ms) both give
    // 2, while one tick more, 25,001, gives 3.
    const Case cases[] = {{4'999, 0},  {5'000, 0},    {15'000, 2},   {25'000, 2}, {25'001, 3},
                          {-5'000, 0}, {-15'000, -2}, {-15'001, -2}, {-4'999, 0}, {-25'001, -3}};
    for (const Case& c : cases) {
        EXPECT_EQ(TimeSpan(c.ticks).RoundedMilliseconds(), c.millis) << c.ticks;
    }

    EXPECT_EQ(TimeSpan::MaxValue() + TimeSpan(1), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::MinValue() - TimeSpan(1), TimeSpan::MinValue());
    // Multiplying by 10,000 ticks would overflow 64 bits, so the limit has to be applied before or
    // instead of the plain product.
    EXPECT_EQ(TimeSpan::FromMilliseconds(INT64_MAX), TimeSpan::MaxValue());
}

TEST(TimeSpanTest, ComponentConstructorSaturatesPastTheRange) {
    EXPECT_EQ(TimeSpan(10'675'199, 0, 0, 0).Days(), 10'675'199);
    EXPECT_EQ(TimeSpan(10'675'200, 0, 0, 0), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan(-10'675'200, 0, 0, 0), TimeSpan::MinValue());
    EXPECT_EQ(TimeSpan(10'675'199, 2, 48, 5, 477).Ticks(), 9'223'372'036'854'770'000);
    // The span above leaves 5,807 ticks up to the 64-bit maximum. One more millisecond needs
    // 10,000, so it saturates.
    EXPECT_EQ(TimeSpan(10'675'199, 2, 48, 5, 478), TimeSpan::MaxValue());
    // The day count alone fits; it is the sum with 24 hours that passes the limit.
    EXPECT_EQ(TimeSpan(10'675'199, 24, 0, 0), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan(std::numeric_limits<int32_t>::max(), 0, 0, 0), TimeSpan::MaxValue());
}
