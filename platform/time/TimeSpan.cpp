/*
 * Builds, splits and combines lengths of time held as one signed 64-bit tick count. Integer
 * factories, the component constructors and the binary operators go through two saturating
 * helpers, so an overflow sticks at an end of the range. The getters only divide that count.
 */
#include "platform/time/TimeSpan.h"

#include <cmath>
#include <limits>

namespace platform {

namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

// A product can overflow only when neither factor is zero, so comparing the two signs is enough to
// tell which end was passed.
int64_t SaturatingMul(int64_t a, int64_t b) {
    int64_t out = 0;
    if (__builtin_mul_overflow(a, b, &out)) {
        return ((a < 0) != (b < 0)) ? kMin : kMax;
    }
    return out;
}

// Addends of opposite sign cannot overflow, so on overflow both share a sign and b's alone picks
// the end.
int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t out = 0;
    if (__builtin_add_overflow(a, b, &out)) {
        return b < 0 ? kMin : kMax;
    }
    return out;
}

}  // namespace

TimeSpan::TimeSpan(int32_t hours, int32_t minutes, int32_t seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

TimeSpan::TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds) {
    // 2^31 days of ticks is beyond the int64 range (past 10,675,199 days): the sum saturates as the From* do.
    int64_t sum = SaturatingMul(days, TicksPerDay);
    // Saturation applies at each step, not to the final sum: once the days have hit the upper end,
    // negative hours count back from that end.
    sum = SaturatingAdd(sum, SaturatingMul(hours, TicksPerHour));
    sum = SaturatingAdd(sum, SaturatingMul(minutes, TicksPerMinute));
    sum = SaturatingAdd(sum, SaturatingMul(seconds, TicksPerSecond));
    ticks = SaturatingAdd(sum, SaturatingMul(milliseconds, TicksPerMillisecond));
}

TimeSpan TimeSpan::MaxValue() { return TimeSpan(kMax); }
TimeSpan TimeSpan::MinValue() { return TimeSpan(kMin); }

TimeSpan TimeSpan::FromMilliseconds(int64_t milliseconds) {
    return TimeSpan(SaturatingMul(milliseconds, TicksPerMillisecond));
}
TimeSpan TimeSpan::FromSeconds(int64_t seconds) { return TimeSpan(SaturatingMul(seconds, TicksPerSecond)); }
TimeSpan TimeSpan::FromMinutes(int64_t minutes) { return TimeSpan(SaturatingMul(minutes, TicksPerMinute)); }
TimeSpan TimeSpan::FromHours(int64_t hours) { return TimeSpan(SaturatingMul(hours, TicksPerHour)); }
TimeSpan TimeSpan::FromDays(int64_t days) { return TimeSpan(SaturatingMul(days, TicksPerDay)); }

TimeSpan TimeSpan::FromSecondsDouble(double seconds) {
    if (std::isnan(seconds)) {
        return TimeSpan();
    }
    const double value = seconds * double(TicksPerSecond);
    // Casting a double beyond the int64 range is undefined, so the limits are tested first. 9.2e18
    // lies a little below 2^63, and values between the two also go to the end.
    if (value >= 9.2e18) {
        return MaxValue();
    }
    if (value <= -9.2e18) {
        return MinValue();
    }
    return TimeSpan(int64_t(value));
}

// Division truncates towards zero and % takes the sign of the ticks, so -90 minutes reads as Hours
// -1 and Minutes -30.
int32_t TimeSpan::Days() const { return int32_t(ticks / TicksPerDay); }
int32_t TimeSpan::Hours() const { return int32_t((ticks / TicksPerHour) % 24); }
int32_t TimeSpan::Minutes() const { return int32_t((ticks / TicksPerMinute) % 60); }
int32_t TimeSpan::Seconds() const { return int32_t((ticks / TicksPerSecond) % 60); }
int32_t TimeSpan::Milliseconds() const { return int32_t((ticks / TicksPerMillisecond) % 1000); }

double TimeSpan::TotalDays() const { return double(ticks) / double(TicksPerDay); }
double TimeSpan::TotalHours() const { return double(ticks) / double(TicksPerHour); }
double TimeSpan::TotalMinutes() const { return double(ticks) / double(TicksPerMinute); }
double TimeSpan::TotalSeconds() const { return double(ticks) / double(TicksPerSecond); }
double TimeSpan::TotalMilliseconds() const { return double(ticks) / double(TicksPerMillisecond); }

int64_t TimeSpan::RoundedMilliseconds() const {
    int64_t whole = ticks / TicksPerMillisecond;
    int64_t rest = ticks % TicksPerMillisecond;  // same sign as ticks
    // Division truncated towards zero; this moves a negative value to its floor. At -25,000 ticks,
    // -2 and -5,000 become -3 and 5,000, a tie, and the odd -3 then goes up to -2.
    if (rest < 0) {
        whole -= 1;
        rest += TicksPerMillisecond;
    }
    // whole is now the floor and rest in [0, TicksPerMillisecond).
    if (rest * 2 > TicksPerMillisecond || (rest * 2 == TicksPerMillisecond && (whole & 1) != 0)) {
        whole += 1;
    }
    return whole;
}

TimeSpan TimeSpan::operator+(TimeSpan other) const { return TimeSpan(SaturatingAdd(ticks, other.ticks)); }

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    // kMin has no positive counterpart, so it cannot be negated for the addition below. From a
    // negative count the direct subtraction fits: -1 - kMin is exactly kMax.
    if (other.ticks == kMin) {
        return ticks >= 0 ? MaxValue() : TimeSpan(ticks - kMin);
    }
    return TimeSpan(SaturatingAdd(ticks, -other.ticks));
}

TimeSpan TimeSpan::operator-() const { return ticks == kMin ? MaxValue() : TimeSpan(-ticks); }

}  // namespace platform
