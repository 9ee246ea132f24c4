#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "platform/time/TimeSpan.h"

namespace platform {

// Whether a date-time's fields are universal time, the device's local time, or neither said.
enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday = 1, Tuesday = 2, Wednesday = 3, Thursday = 4, Friday = 5, Saturday = 6 };

// A calendar moment: 100-nanosecond ticks since 0001-01-01 00:00:00 of the proleptic Gregorian calendar, up to
// 9999-12-31 23:59:59.9999999, with a kind. Comparison looks at the ticks only, never at the kind. Arithmetic that
// would leave the calendar's range stops at its ends; fields that name no real moment are logged and give the
// first moment of the calendar.
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    // Ticks outside the calendar stop at its ends.
    constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks(ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks)), kind(kind) {}
    DateTime(int32_t year, int32_t month, int32_t day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
             int32_t millisecond, DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 00:00:00

    static constexpr DateTime MinValue() { return DateTime(); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime SpecifyKind(const DateTime& value, DateTimeKind kind) { return DateTime(value.ticks, kind); }

    static bool IsLeapYear(int32_t year);
    static int32_t DaysInMonth(int32_t year, int32_t month);
    static bool IsValid(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0,
                        int32_t second = 0, int32_t millisecond = 0);

    int64_t Ticks() const { return ticks; }
    DateTimeKind Kind() const { return kind; }

    int32_t Year() const;
    int32_t Month() const;
    int32_t Day() const;
    int32_t DayOfYear() const;
    int32_t Hour() const;
    int32_t Minute() const;
    int32_t Second() const;
    int32_t Millisecond() const;
    platform::DayOfWeek DayOfWeek() const;
    DateTime Date() const;       // 00:00:00 of the same day, kind kept
    TimeSpan TimeOfDay() const;  // the part since that midnight

    DateTime Add(TimeSpan span) const;
    DateTime AddTicks(int64_t value) const;
    // Fractional amounts are rounded to the nearest millisecond, as a calendar's day arithmetic expects.
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;

    // Universal kind stays; local and unspecified fields are read as local wall time of the device's zone at
    // that date.
    DateTime ToUniversalTime() const;
    // Local kind stays; universal and unspecified fields are read as universal time.
    DateTime ToLocalTime() const;

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks - other.ticks); }

    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

    // "yyyy-MM-dd HH:mm:ss.fff", for logs and test messages.
    std::string ToString() const;

private:
    struct Parts {
        int32_t year, month, day, dayOfYear;
    };
    Parts DateParts() const;

    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

}  // namespace platform
