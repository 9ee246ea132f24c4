#pragma once

#include "platform/time/WallClock.h"

namespace platform {

// A wall clock that tests set and step by hand, in a zone with one fixed offset all year.
class ManualWallClock final : public WallClock {
public:
    ManualWallClock(const DateTime& utcNow, TimeSpan offset);

    DateTime UtcNow() const override { return now; }
    TimeSpan UtcOffsetAt(const DateTime&) const override { return offset; }
    TimeSpan UtcOffsetOfLocal(const DateTime&) const override { return offset; }

    void SetUtcNow(const DateTime& utcNow);
    void Advance(TimeSpan span);
    void SetOffset(TimeSpan value) { offset = value; }

private:
    DateTime now;
    TimeSpan offset;
};

}  // namespace platform
