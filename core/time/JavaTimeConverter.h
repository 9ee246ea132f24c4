#pragma once

#include <cstdint>

#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

// Milliseconds since 1970-01-01 of whatever clock the date-time's fields show: no time-zone step at all.
class JavaTimeConverter {
public:
    static constexpr platform::DateTime dateTime19700101{platform::DateTime::UnixEpochTicks,
                                                         platform::DateTimeKind::Unspecified};

    // Rounded to the nearest millisecond (halves to even).
    static int64_t Convert(const platform::DateTime& from);
    static int64_t Convert(platform::TimeSpan tspan) { return tspan.RoundedMilliseconds(); }
    static platform::DateTime Convert(int64_t from);
};
