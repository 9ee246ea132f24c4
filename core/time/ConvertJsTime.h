#pragma once

#include <cstdint>

#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

// Conversions between stamps (milliseconds since 1970-01-01 of local wall-clock time), date-times and spans.
// The date-times made here have the universal kind but carry local wall-clock fields, so that turning them back
// into stamps shifts nothing.
class ConvertJsTime {
public:
    static constexpr platform::DateTime unixEpoch{platform::DateTime::UnixEpochTicks, platform::DateTimeKind::Utc};

    // The date-time taken to universal time (a universal one as it is, a local or unspecified one through the
    // device's zone at that date), less the epoch, in milliseconds rounded to the nearest (halves to even).
    static int64_t Convert(const platform::DateTime& from);
    static int64_t ToJsTime(const platform::DateTime& dt) { return Convert(dt); }

    // The span's milliseconds, rounded to the nearest (halves to even).
    static int64_t Convert(platform::TimeSpan tspan);
    static int64_t ToJsTime(platform::TimeSpan timeSpan) { return Convert(timeSpan); }

    // The epoch plus the milliseconds: universal kind, local wall-clock fields.
    static platform::DateTime Convert(int64_t from);
    static platform::DateTime ToDateTime(int64_t jsTime) { return Convert(jsTime); }

    // ToDateTime taken to the device's local time, which adds the zone's offset a second time.
    static platform::DateTime ToLocalTime(int64_t jsTime);

    static platform::TimeSpan ToTimeSpan(int64_t jsTimeSpan) {
        return platform::TimeSpan::FromMilliseconds(jsTimeSpan);
    }
};
