/*
 * Checks the conversions between date-times, time spans and millisecond stamps counted from 1970,
 * with the wall clock fixed to a zone nine hours ahead of universal time. Utc values pass through
 * unshifted, Local and kindless ones have the offset taken off, and ticks below a millisecond are
 * rounded. JavaTimeConverter is run beside ConvertJsTime to show where the two differ.
 */
#include <gtest/gtest.h>

#include "core/time/ConvertJsTime.h"
#include "core/time/JavaTimeConverter.h"
#include "platform/time/ManualWallClock.h"
#include "platform/time/WallClock.h"

using platform::DateTime;
using platform::DateTimeKind;
using platform::TimeSpan;

namespace {

constexpr int64_t kStamp20240102 = 1'704'153'600'000;  // 2024-01-02 00:00:00 as milliseconds since 1970

class ConvertJsTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::WallClock::InstallManual(DateTime(2024, 1, 1, 15, 0, 0, DateTimeKind::Utc), TimeSpan::FromHours(9));
    }
    void TearDown() override { platform::WallClock::Install(nullptr); }
};

}  // namespace

TEST_F(ConvertJsTimeTest, StampsAndClockDateTimesRoundTripWithoutAShift) {
    const DateTime epoch = ConvertJsTime::ToDateTime(0);
    EXPECT_EQ(epoch, DateTime(1970, 1, 1));
    // Equality ignores the kind, so the kind needs a check of its own.
    EXPECT_EQ(epoch.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(ConvertJsTime::ToJsTime(epoch), 0);

    const DateTime dt = ConvertJsTime::ToDateTime(kStamp20240102 + 1234);
    EXPECT_EQ(dt, DateTime(2024, 1, 2, 0, 0, 1, 234));
    EXPECT_EQ(ConvertJsTime::Convert(dt), kStamp20240102 + 1234);
    EXPECT_EQ(ConvertJsTime::ToDateTime(-1), DateTime(1969, 12, 31, 23, 59, 59, 999));
}

TEST_F(ConvertJsTimeTest, LocalAndUnspecifiedDateTimesGoThroughTheZone) {
    const int64_t nineHours = 9 * 3'600'000;
    EXPECT_EQ(ConvertJsTime::Convert(DateTime(2024, 1, 2, 0, 0, 0, DateTimeKind::Local)), kStamp20240102 - nineHours);
    // Without a kind the value counts as local: midnight less nine hours is 15:00 the day before.
    EXPECT_EQ(ConvertJsTime::Convert(DateTime(2024, 1, 2, 0, 0, 0)), kStamp20240102 - nineHours);
    // ToLocalTime adds the offset a second time.
    EXPECT_EQ(ConvertJsTime::ToLocalTime(kStamp20240102), DateTime(2024, 1, 2, 9, 0, 0));
    EXPECT_EQ(ConvertJsTime::ToLocalTime(kStamp20240102).Kind(), DateTimeKind::Local);
    // The Java form never shifts.
    EXPECT_EQ(JavaTimeConverter::Convert(DateTime(2024, 1, 2, 0, 0, 0, DateTimeKind::Local)), kStamp20240102);
    EXPECT_EQ(JavaTimeConverter::Convert(kStamp20240102), DateTime(2024, 1, 2));
    EXPECT_EQ(JavaTimeConverter::Convert(kStamp20240102).Kind(), DateTimeKind::Unspecified);
}

TEST_F(ConvertJsTimeTest, SubMillisecondTicksRoundToNearestHalvesToEven) {
    struct Case {
        int64_t extraTicks, millis;
    };
    // A millisecond is 10'000 ticks, so 15'000 is 1.5 and goes up to 2, while 25'000 is 2.5 and
    // goes down to 2.
    const Case cases[] = {{4'999, 0}, {5'000, 0}, {5'001, 1}, {15'000, 2}, {25'000, 2}, {-5'000, 0}, {-15'000, -2}};
    for (const Case& c : cases) {
        EXPECT_EQ(ConvertJsTime::Convert(TimeSpan(c.extraTicks)), c.millis) << c.extraTicks;
        // The ten added milliseconds must be an even number to keep ties falling the same way:
        // -15'000 becomes 85'000 ticks, or 8.5, which rounds to 8, that is -2 + 10.
        EXPECT_EQ(ConvertJsTime::Convert(ConvertJsTime::unixEpoch.AddTicks(c.extraTicks + 10 * 10'000)), c.millis + 10)
            << c.extraTicks;
    }
    EXPECT_EQ(ConvertJsTime::ToTimeSpan(1500), TimeSpan(0, 0, 0, 1, 500));
    EXPECT_EQ(JavaTimeConverter::Convert(TimeSpan(25'000)), 2);
}
