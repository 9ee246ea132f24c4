#pragma once

#include <compare>
#include <cstdint>

namespace platform {

// A signed length of time in 100-nanosecond ticks. Arithmetic saturates at the ends of the range instead of
// wrapping, so a broken stamp can never turn a long wait into a negative one.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks(ticks) {}
    TimeSpan(int32_t hours, int32_t minutes, int32_t seconds);
    TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds = 0);

    static TimeSpan Zero() { return TimeSpan(); }
    static TimeSpan MaxValue();
    static TimeSpan MinValue();

    static TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    static TimeSpan FromMilliseconds(int64_t milliseconds);
    static TimeSpan FromSeconds(int64_t seconds);
    static TimeSpan FromMinutes(int64_t minutes);
    static TimeSpan FromHours(int64_t hours);
    static TimeSpan FromDays(int64_t days);
    // Fractional lengths keep tick precision (the fraction below a tick is dropped towards zero).
    static TimeSpan FromSecondsDouble(double seconds);

    constexpr int64_t Ticks() const { return ticks; }

    // Components: whole days, then hours 0-23, minutes 0-59, seconds 0-59 and milliseconds 0-999 of what is left;
    // all carry the sign of the span.
    int32_t Days() const;
    int32_t Hours() const;
    int32_t Minutes() const;
    int32_t Seconds() const;
    int32_t Milliseconds() const;

    double TotalDays() const;
    double TotalHours() const;
    double TotalMinutes() const;
    double TotalSeconds() const;
    double TotalMilliseconds() const;
    // Whole milliseconds, rounded to the nearest (a half goes to the even neighbour), computed on the ticks exactly.
    int64_t RoundedMilliseconds() const;

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const;
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t ticks = 0;
};

}  // namespace platform
