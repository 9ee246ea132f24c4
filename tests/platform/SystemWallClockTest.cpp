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
