#pragma once

#include <cstdint>
#include <memory>

#include "core/SingletonPure.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

// The game's one "now": local wall-clock time as a stamp (milliseconds since 1970-01-01), that is the device's
// universal time plus the zone offset read when Init ran. Also the daily reset at local midnight, the weekly
// reset tests, and the once-a-second check that tells listeners "OnMidnight".
class TimeMan : public SingletonPure<TimeMan>, public std::enable_shared_from_this<TimeMan> {
public:
    TimeMan();

    // Reads the zone offset, then starts the midnight check on the global scheduler's game-time segment. A
    // second Init re-reads the offset but keeps the one check that runs.
    void Init();

    static platform::TimeSpan offset() { return offset_; }
    static int64_t offsetJs() { return offsetJs_; }

    // Universal now in milliseconds, rounded to the nearest (halves to even), plus offsetJs (0 before Init).
    static int64_t NowJs();
    static platform::DateTime Now();

    // The first 00:00:00 strictly after t: even at exactly midnight, the coming one.
    int64_t GetNextResetTs(const platform::DateTime& t) const;
    // Whether a local midnight has passed since beforeTs.
    bool IsMidnightOver(int64_t beforeTs) const;
    // Whole seconds (towards zero) from now to the daily reset after t.
    int32_t GetLeftTimeSec(const platform::DateTime& t) const;
    platform::TimeSpan GetLeftTimeSpan(const platform::DateTime& t) const;
    // The midnight that ends the weekday `day` on or after t's date.
    int64_t GetNextWeeklyResetTs(const platform::DateTime& t, platform::DayOfWeek day) const;
    bool IsWeeklyOver(int64_t weeklyTs, platform::DayOfWeek day) const;
    int32_t GetLeftExpireSec(int64_t nowTs, int64_t beforeTs, int32_t expireTime) const;

    // One tick of the midnight check, run once per second of game time. A tick in the last second before
    // midnight arms it; the next tick broadcasts "OnMidnight" (with no listener required).
    void CheckMidnight();
    int midnightState() const { return midnightState_; }
    const platform::Coroutine& midnightCheck() const { return midnightCheck_; }

private:
    static void ResetClock();
    // Ticks once a second of game time while this clock lives; a listener that throws is logged and the
    // check goes on.
    static platform::Routine MidnightCheckRoutine(std::weak_ptr<TimeMan> owner);

    static inline platform::TimeSpan offset_;
    static inline int64_t offsetJs_ = 0;

    int midnightState_ = 0;
    platform::Coroutine midnightCheck_;
};
