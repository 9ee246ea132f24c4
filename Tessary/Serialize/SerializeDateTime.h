#pragma once

#include <cstdint>
#include <tuple>
#include <utility>

#include "Tessary/Serialize/SerializeFields.h"
#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

namespace Tessary {

// A date-time kept as its ticks alone (100 ns since 0001-01-01 00:00); the kind is not kept, so converting back
// gives an unspecified kind. Its JSON is {"Ticks": n}: the cloud save and load times are stored that way.
struct SerializeDateTime {
    using IsSerializeRecord = void;
    int64_t Ticks = 0;

    SerializeDateTime() = default;
    explicit SerializeDateTime(int64_t ticks) : Ticks(ticks) {}
    SerializeDateTime(const platform::DateTime& dateTime) : Ticks(dateTime.Ticks()) {}
    operator platform::DateTime() const { return ToDateTime(); }

    platform::DateTime ToDateTime() const { return platform::DateTime(Ticks); }

    // Ticks read as a span since 0001-01-01.
    double TotalDays() const { return Span().TotalDays(); }
    double TotalHours() const { return Span().TotalHours(); }
    double TotalMinutes() const { return Span().TotalMinutes(); }
    double TotalSeconds() const { return Span().TotalSeconds(); }
    int Days() const { return Span().Days(); }
    platform::DayOfWeek DayOfWeek() const { return ToDateTime().DayOfWeek(); }

    friend platform::DateTime operator+(const SerializeDateTime& a, platform::TimeSpan span) {
        return a.ToDateTime() + span;
    }
    // The stored ticks added as a span, clamped to the calendar like the other operators.
    friend platform::DateTime operator+(const platform::DateTime& d, const SerializeDateTime& a) {
        return platform::DateTime(d.Ticks()).AddTicks(a.Ticks);
    }
    friend platform::TimeSpan operator-(const SerializeDateTime& a, const SerializeDateTime& b) {
        return a.ToDateTime() - b.ToDateTime();
    }
    friend platform::TimeSpan operator-(const platform::DateTime& d, const SerializeDateTime& a) {
        return d - a.ToDateTime();
    }
    friend platform::DateTime operator-(const SerializeDateTime& a, platform::TimeSpan span) {
        return a.ToDateTime() - span;
    }

    bool operator==(const SerializeDateTime&) const = default;

    static constexpr auto Fields() { return std::make_tuple(std::pair{"Ticks", &SerializeDateTime::Ticks}); }

private:
    platform::TimeSpan Span() const { return platform::TimeSpan(Ticks); }
};

}  // namespace Tessary
