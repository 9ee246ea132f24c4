/*
 * Keeps a settable universal time and an offset; ticks passed in are kept as they are and only
 * restamped as universal, never converted.
 */
#include "platform/time/ManualWallClock.h"

namespace platform {

ManualWallClock::ManualWallClock(const DateTime& utcNow, TimeSpan offset)
    : now(DateTime::SpecifyKind(utcNow, DateTimeKind::Utc)), offset(offset) {}

void ManualWallClock::SetUtcNow(const DateTime& utcNow) { now = DateTime::SpecifyKind(utcNow, DateTimeKind::Utc); }

void ManualWallClock::Advance(TimeSpan span) { now = now.Add(span); }

}  // namespace platform
