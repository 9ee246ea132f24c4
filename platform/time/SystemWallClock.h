#pragma once

#include "platform/time/WallClock.h"

namespace platform {

// The device's clock: universal time from the system clock, offsets from the C library's zone rules (TZ and the
// zone database), read when the clock is made, that is once at start.
class SystemWallClock final : public WallClock {
public:
    SystemWallClock();
    DateTime UtcNow() const override;
    // A reading of the system clock, seconds and nanoseconds since 1970, as universal time; a clock set past the
    // calendar's ends reads as its first or last moment.
    static DateTime FromUnixTime(int64_t seconds, int64_t nanoseconds);
    TimeSpan UtcOffsetAt(const DateTime& utc) const override;
    TimeSpan UtcOffsetOfLocal(const DateTime& local) const override;
};

}  // namespace platform
