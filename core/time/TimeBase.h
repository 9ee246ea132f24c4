#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

// Interval arithmetic on stamps and date-times for the player's records (seconds left of a delay, weekly resets,
// midnights, elapsed days), and, as an instance, a holder for a time basis fetched from a server. The game has no
// server, so it never makes one; its "now" is always the game clock's.
class TimeBase {
public:
    static constexpr int64_t ONE_SEC_MIL = 1000;
    static constexpr int64_t ONE_MIN_MIL = 60000;
    static constexpr int64_t ONE_HOUR_MIL = 3600000;
    static constexpr int64_t ONE_DAY_MIL = 86400000;
    static constexpr int64_t ONE_SEC = 1;
    static constexpr int64_t ONE_MIN_SEC = 60;
    static constexpr int64_t ONE_HOUR_SEC = 3600;
    static constexpr int64_t ONE_DAY_SEC = 86400;

    // Seconds left of a delay of `delay` seconds that began at beforeTs: 0 exactly when the whole seconds
    // elapsed equal the delay, -1 once they exceed it. A clock set backwards gives more than the delay.
    static int32_t GetLeftSec(int64_t nowTs, int64_t beforeTs, int32_t delay);
    // Whether nowTs has reached the first midnightHour:00:00 strictly after the weekday `day` on or after
    // beforeTs's date (beforeTs's time of day counts on that day).
    static bool IsNextWeek(int64_t beforeTs, int64_t nowTs, platform::DayOfWeek day, int32_t midnightHour);
    // The first hour:min:sec strictly after the weekday `dayOfWeek` on or after now (now's time of day kept).
    static platform::DateTime GetNextWeek(const platform::DateTime& now, platform::DayOfWeek dayOfWeek, int32_t hour,
                                          int32_t min, int32_t sec);
    // now moved forward to the weekday `dayOfWeek` (0 to 6 days), time of day kept.
    static platform::DateTime GetNextWeekday(const platform::DateTime& now, platform::DayOfWeek dayOfWeek);
    static platform::DateTime GetLastMidnight(const platform::DateTime& bt);
    static platform::DateTime GetNextMidnight(const platform::DateTime& bt);
    // The latest hour:min:sec not after now, and the earliest one strictly after it.
    static platform::DateTime GetLastTime(const platform::DateTime& now, int32_t hour, int32_t min, int32_t sec);
    static platform::DateTime GetNextTime(const platform::DateTime& now, int32_t hour, int32_t min, int32_t sec);

    static double GetRemainedSec(int64_t now, int64_t target);
    static double GetRemainedSec(const platform::DateTime& now, const platform::DateTime& target);
    static double GetElapsedSec(int64_t start, int64_t now);
    static double GetElapsedSec(const platform::DateTime& start, const platform::DateTime& now);
    // Whole calendar days from start's date to end's date; times of day are ignored.
    static int32_t GetElapsedDay(const platform::DateTime& start, const platform::DateTime& end);
    static int32_t GetElapsedDay(int64_t start, int64_t end);
    static int64_t SecToMillis(double sec);
    static double MillisToSec(int64_t milisec);

    // The server-time holder.
    using TimeQueryDone = std::function<void(int64_t)>;
    using TimeQuery = std::function<void(TimeQueryDone)>;

    TimeBase(std::string name, float timeZoneOffset, TimeQuery timeQuery, float refreshInterval,
             std::function<void()> onRefreshedTime = {});
    virtual ~TimeBase() = default;

    // The game clock's now; a stored basis does not change it.
    static int64_t NowJs();
    static platform::DateTime Now();

    bool initialized() const { return svrBasisTime.has_value(); }
    // Takes jsTime as the basis, notes when, and tells onRefreshedTime.
    virtual void Set(int64_t jsTime);
    // Queries the server when forced, or when the basis is older than the refresh interval and no query runs;
    // otherwise calls onEnd at once.
    void RequestTimeRefresh(std::function<void()> onEnd, bool forcedUpdate);
    bool CheckNeedRefresh() const;
    int64_t GetElapsedAfterStamping(float offset) const;

    double GetRemainedSec(int64_t target) const;
    double GetRemainedSec(const platform::DateTime& target) const;
    double GetElapsedSec(int64_t startTime) const;
    double GetElapsedSec(const platform::DateTime& startTime) const;
    int32_t GetElapsedDay(int64_t startTime) const;
    platform::DateTime GetLastTime(int32_t hour, int32_t min, int32_t sec) const;
    platform::DateTime GetNextTime(int32_t hour, int32_t min, int32_t sec) const;

    std::string alias;
    bool isTimeQuerying = false;
    std::optional<int64_t> svrBasisTime;
    float localTimestamp = 0.0f;
    float localTimestampInterval = 0.0f;
    float timeZoneOffset = 0.0f;
    float timeZoneOffsetSec = 0.0f;
    TimeQuery timeQuery;
    std::function<void()> onRefreshedTime;

private:
    // Whole seconds since localTimestamp, in milliseconds.
    int64_t ElapsedMillisSinceBasis() const;
    void StartQuery(std::function<void()> onEnd);

    // An answer that arrives after this holder is gone must not touch it.
    std::shared_ptr<const bool> alive = std::make_shared<const bool>(true);
};
