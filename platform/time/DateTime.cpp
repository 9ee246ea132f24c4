/*
 * Converts between calendar fields and a single tick count from midnight of 0001-01-01, and does
 * date arithmetic on that count. The field constructors end in one that validates and calls
 * FieldsToTicks, while DateParts does the reverse for the date getters. The Add methods for time
 * units round to whole milliseconds and meet in AddTicks. Conversions between local time and UTC
 * take their offset from the current WallClock, so their results depend on it.
 */
#include "platform/time/DateTime.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/time/WallClock.h"

namespace platform {

namespace {

// The Gregorian cycle: 400 years hold 97 leap days, 400 * 365 + 97 = 146,097. A century that ends
// without a leap day has 24, giving 36,524, and four years with one have 1,461.
constexpr int64_t kDaysPer400Years = 146'097;
constexpr int64_t kDaysPer100Years = 36'524;
constexpr int64_t kDaysPer4Years = 1'461;
constexpr int64_t kDaysPerYear = 365;

// Entry m is the number of days before month m + 1, so February has 59 - 31 = 28. The 13th entry,
// the length of the year, gives December an end.
constexpr std::array<int32_t, 13> kDaysToMonth365 = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int32_t, 13> kDaysToMonth366 = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

int64_t DaysBeforeYear(int32_t year) {
    // Counts the full years before this one. For 2000, y is 1999: 729,635 + 499 - 19 + 4 = 730,119
    // days.
    const int64_t y = year - 1;
    return y * kDaysPerYear + y / 4 - y / 100 + y / 400;
}

// The fields must have passed IsValid, since the month indexes the table unchecked. 2000-03-01
// gives 730,119 + 60 + 0 = 730,179 days.
int64_t FieldsToTicks(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                      int32_t millisecond) {
    const auto& toMonth = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    const int64_t days = DaysBeforeYear(year) + toMonth[size_t(month - 1)] + (day - 1);
    return days * TimeSpan::TicksPerDay + int64_t(hour) * TimeSpan::TicksPerHour +
           int64_t(minute) * TimeSpan::TicksPerMinute + int64_t(second) * TimeSpan::TicksPerSecond +
           int64_t(millisecond) * TimeSpan::TicksPerMillisecond;
}

int64_t MillisecondsToTicks(double value) {
    // Round to the nearest millisecond, halves away from zero.
    const double millis = value + (value >= 0 ? 0.5 : -0.5);
    constexpr double kLimit = double(DateTime::MaxTicks / TimeSpan::TicksPerMillisecond);
    // NaN fails both limit comparisons below and would reach the integer cast, which is undefined
    // for it. The limits do the same duty for infinities and oversized values.
    if (std::isnan(millis)) {
        return 0;
    }
    if (millis >= kLimit) {
        return DateTime::MaxTicks;
    }
    if (millis <= -kLimit) {
        return -DateTime::MaxTicks;
    }
    // The cast drops the fraction toward zero, which completes the rounding: 2.5 became 3.0 and
    // gives 3, -2.5 gives -3, and 1.4 became 1.9 and gives 1.
    return int64_t(millis) * TimeSpan::TicksPerMillisecond;
}

}  // namespace

DateTime::DateTime(int32_t year, int32_t month, int32_t day, DateTimeKind kind)
    : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   int32_t millisecond, DateTimeKind kind)
    : kind(kind) {
    if (!IsValid(year, month, day, hour, minute, second, millisecond)) {
        Debug::LogError(fmt::format("DateTime: {}-{}-{} {}:{}:{}.{} is not a calendar moment; using 0001-01-01", year,
                                    month, day, hour, minute, second, millisecond));
        // The requested kind is kept, but ticks is left at its initial value.
        return;
    }
    ticks = FieldsToTicks(year, month, day, hour, minute, second, millisecond);
}

// 2000 is a leap year, 1900 is not.
bool DateTime::IsLeapYear(int32_t year) { return (year % 4 == 0) && (year % 100 != 0 || year % 400 == 0); }

int32_t DateTime::DaysInMonth(int32_t year, int32_t month) {
    if (month < 1 || month > 12) {
        return 0;
    }
    const auto& toMonth = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return toMonth[size_t(month)] - toMonth[size_t(month - 1)];
}

bool DateTime::IsValid(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                       int32_t millisecond) {
    // The month is checked before DaysInMonth is asked. 2023-02-29 fails because that month has 28
    // days, and second 60 is refused, so leap seconds cannot be expressed.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
           hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 && millisecond >= 0 &&
           millisecond < 1000;
}

DateTime::Parts DateTime::DateParts() const {
    int64_t n = ticks / TimeSpan::TicksPerDay;
    const int64_t y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    int64_t y100 = n / kDaysPer100Years;
    // 2000-12-31 is day 730,484: four 400-year cycles leave 146,096, which divides into exactly 4
    // centuries. Held at 3, the remainder is 36,524, then 24 four-year blocks leave 1,460, which
    // again divides into 4 years and is held at 3. The result is 1600 + 300 + 96 + 3 + 1 = 2000,
    // day 366.
    if (y100 == 4) {
        y100 = 3;  // the last day of a 400-year cycle
    }
    n -= y100 * kDaysPer100Years;
    const int64_t y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    int64_t y1 = n / kDaysPerYear;
    if (y1 == 4) {
        y1 = 3;  // the last day of a leap year
    }
    n -= y1 * kDaysPerYear;
    Parts parts{};
    parts.year = int32_t(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    parts.dayOfYear = int32_t(n + 1);
    const auto& toMonth = IsLeapYear(parts.year) ? kDaysToMonth366 : kDaysToMonth365;
    int32_t month = 1;
    // n is zero-based and below the length of the year, so the loop stops at month 12 at the
    // latest. Day index 59 is March 1 in a common year and February 29 in a leap year.
    while (n >= toMonth[size_t(month)]) {
        ++month;
    }
    parts.month = month;
    parts.day = int32_t(n - toMonth[size_t(month - 1)] + 1);
    return parts;
}

// Each of these date getters repeats the whole division chain; code that needs several fields does
// better with one DateParts call, as ToString does.
int32_t DateTime::Year() const { return DateParts().year; }
int32_t DateTime::Month() const { return DateParts().month; }
int32_t DateTime::Day() const { return DateParts().day; }
int32_t DateTime::DayOfYear() const { return DateParts().dayOfYear; }
int32_t DateTime::Hour() const { return int32_t((ticks / TimeSpan::TicksPerHour) % 24); }
int32_t DateTime::Minute() const { return int32_t((ticks / TimeSpan::TicksPerMinute) % 60); }
int32_t DateTime::Second() const { return int32_t((ticks / TimeSpan::TicksPerSecond) % 60); }
int32_t DateTime::Millisecond() const { return int32_t((ticks / TimeSpan::TicksPerMillisecond) % 1000); }

// The added 1 relies on the enumeration counting Sunday as 0 and Monday as 1. 2000-01-01 is day
// 730,119, and 730,120 % 7 = 6, a Saturday.
platform::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return platform::DayOfWeek((ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const { return DateTime(ticks - ticks % TimeSpan::TicksPerDay, kind); }

TimeSpan DateTime::TimeOfDay() const { return TimeSpan(ticks % TimeSpan::TicksPerDay); }

DateTime DateTime::Add(TimeSpan span) const { return AddTicks(span.Ticks()); }

DateTime DateTime::AddTicks(int64_t value) const {
    // ticks is at most MaxTicks, so only a value beyond the calendar's whole length can overflow.
    if (value > MaxTicks) {
        return DateTime(MaxTicks, kind);
    }
    if (value < -MaxTicks) {
        // Tick 0 is the first moment of the calendar, so a large step back stops there.
        return DateTime(0, kind);
    }
    return DateTime(ticks + value, kind);
}

// Fractions of a unit count, but only to the millisecond: AddDays(0.5) adds 43,200,000 ms, while
// AddSeconds(0.0004) comes to 0.4 ms and adds nothing.
DateTime DateTime::AddMilliseconds(double value) const { return AddTicks(MillisecondsToTicks(value)); }
DateTime DateTime::AddSeconds(double value) const { return AddTicks(MillisecondsToTicks(value * 1000.0)); }
DateTime DateTime::AddMinutes(double value) const { return AddTicks(MillisecondsToTicks(value * 60'000.0)); }
DateTime DateTime::AddHours(double value) const { return AddTicks(MillisecondsToTicks(value * 3'600'000.0)); }
DateTime DateTime::AddDays(double value) const { return AddTicks(MillisecondsToTicks(value * 86'400'000.0)); }

DateTime DateTime::ToUniversalTime() const {
    // Any kind other than Utc is read as local time here, whereas ToLocalTime reads any kind other
    // than Local as UTC.
    if (kind == DateTimeKind::Utc) {
        return *this;
    }
    const TimeSpan offset = WallClock::Current().UtcOffsetOfLocal(*this);
    // The offset is local minus UTC: at +2 hours, 12:00 local becomes 10:00 UTC, and ToLocalTime
    // adds it back.
    return DateTime(ticks - offset.Ticks(), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind == DateTimeKind::Local) {
        return *this;
    }
    // The lookup goes by the UTC moment, so the ticks are labelled Utc before they are handed
    // over.
    const TimeSpan offset = WallClock::Current().UtcOffsetAt(DateTime(ticks, DateTimeKind::Utc));
    return DateTime(ticks + offset.Ticks(), DateTimeKind::Local);
}

std::string DateTime::ToString() const {
    // Ticks below a millisecond and the kind are not written, so different values can give the
    // same text. The fixed widths make the text sort in time order.
    const Parts parts = DateParts();
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03}", parts.year, parts.month, parts.day, Hour(),
                       Minute(), Second(), Millisecond());
}

}  // namespace platform
