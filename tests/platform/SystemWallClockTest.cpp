#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/time/SystemWallClock.h"

using platform::DateTime;
using platform::DateTimeKind;
using platform::TimeSpan;

namespace {

// Points the C library at a zone for one test and puts the previous one back.
class ScopedZone {
public:
    explicit ScopedZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) {
            previous = old;
        }
        setenv("TZ", tz, 1);
    }
    ~ScopedZone() {
        if (previous) {
            setenv("TZ", previous->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> previous;
};

}  // namespace

TEST(SystemWallClockTest, OffsetsFollowTheZoneRulesIncludingDaylightSavingTime) {
    {
        ScopedZone zone("KST-9");
        const platform::SystemWallClock clock;
        EXPECT_EQ(clock.UtcOffsetAt(DateTime(2024, 1, 1, 15, 0, 0, DateTimeKind::Utc)), TimeSpan::FromHours(9));
        EXPECT_EQ(clock.UtcOffsetOfLocal(DateTime(2024, 1, 2, 0, 0, 0, DateTimeKind::Local)), TimeSpan::FromHours(9));
    }
    {
        // Central Europe: +1 in winter, +2 from the last Sunday of March to the last Sunday of October.
        ScopedZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
        const platform::SystemWallClock clock;
        EXPECT_EQ(clock.UtcOffsetAt(DateTime(2024, 1, 15, 12, 0, 0, DateTimeKind::Utc)), TimeSpan::FromHours(1));
        EXPECT_EQ(clock.UtcOffsetAt(DateTime(2024, 7, 15, 12, 0, 0, DateTimeKind::Utc)), TimeSpan::FromHours(2));
        EXPECT_EQ(clock.UtcOffsetOfLocal(DateTime(2024, 7, 15, 12, 0, 0)), TimeSpan::FromHours(2));
        EXPECT_EQ(clock.UtcOffsetOfLocal(DateTime(2024, 12, 15, 12, 0, 0)), TimeSpan::FromHours(1));
        // 2024-03-31 01:00 UTC is the moment the clocks go forward.
        EXPECT_EQ(clock.UtcOffsetAt(DateTime(2024, 3, 31, 0, 59, 59, DateTimeKind::Utc)), TimeSpan::FromHours(1));
        EXPECT_EQ(clock.UtcOffsetAt(DateTime(2024, 3, 31, 1, 0, 0, DateTimeKind::Utc)), TimeSpan::FromHours(2));
    }
}

TEST(SystemWallClockTest, NowIsUniversalAndCloseToTheCLibrarysClock) {
    const platform::SystemWallClock clock;
    const DateTime now = clock.UtcNow();
    EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
    const int64_t seconds = (now.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
    // Both read the same system clock; a second apart at most when the call straddles a tick.
    EXPECT_LE(std::llabs(seconds - int64_t(std::time(nullptr))), 1);
}

TEST(SystemWallClockTest, AClockFarInTheFutureOrPastReadsWithoutWrappingAndStopsAtTheCalendarsEnds) {
    constexpr int64_t DAY = 86'400;
    // 9999-12-31 23:59:59 UTC, the calendar's last second, and half a second into it.
    constexpr int64_t lastSecond = 253'402'300'799;
    EXPECT_EQ(platform::SystemWallClock::FromUnixTime(lastSecond, 500'000'000),
              DateTime(9999, 12, 31, 23, 59, 59, DateTimeKind::Utc).AddTicks(5'000'000));
    EXPECT_EQ(platform::SystemWallClock::FromUnixTime(lastSecond - DAY + 1, 0).Year(), 9999);

    struct Case {
        int64_t seconds;
        DateTime expected;
    };
    const Case cases[] = {
        {1'767'225'600 + 3'000'000 * DAY, DateTime::MaxValue()},  // 2026-01-01 and three million days on
        {lastSecond + 1, DateTime::MaxValue()},
        {INT64_MAX, DateTime::MaxValue()},
        {-62'135'596'801, DateTime::MinValue()},  // a second before 0001-01-01
        {INT64_MIN, DateTime::MinValue()},
        {0, DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc)},
    };
    for (const auto& c : cases) {
        const DateTime read = platform::SystemWallClock::FromUnixTime(c.seconds, 999'999'999);
        EXPECT_EQ(read.Ticks() / TimeSpan::TicksPerSecond, c.expected.Ticks() / TimeSpan::TicksPerSecond)
            << c.seconds;
        EXPECT_EQ(read.Kind(), DateTimeKind::Utc);
    }
}
