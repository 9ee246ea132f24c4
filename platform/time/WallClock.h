#pragma once

#include <memory>

#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

namespace platform {

class ManualWallClock;

// The calendar clock and the device's time-zone rules. The desktop build reads the system clock and the C
// library's zone rules; tests install a manual clock with a fixed time and offset.
class WallClock {
public:
    virtual ~WallClock() = default;

    // The current universal time, of universal kind.
    virtual DateTime UtcNow() const = 0;
    // The zone's offset from universal time at a universal moment (daylight saving time included).
    virtual TimeSpan UtcOffsetAt(const DateTime& utc) const = 0;
    // The zone's offset for a local wall-clock time; a time that a clock change skipped or repeated takes the
    // offset the zone rules pick for it.
    virtual TimeSpan UtcOffsetOfLocal(const DateTime& local) const = 0;

    // The offset in force right now.
    TimeSpan CurrentUtcOffset() const { return UtcOffsetAt(UtcNow()); }

    // The clock in use; the system clock until another is installed.
    static const WallClock& Current();
    // Installs a clock; an empty one puts the system clock back.
    static void Install(std::unique_ptr<WallClock> clock);
    // Installs a manual clock at that universal time and fixed offset and hands it back for the test to step.
    static ManualWallClock& InstallManual(const DateTime& utcNow, TimeSpan offset);
};

}  // namespace platform
