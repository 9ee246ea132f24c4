/*
 * Works out delays, resets and day counts from stamps and date-times, and keeps a fetched time
 * basis with its age. Differences of stamps go through StampMath, while calendar questions turn
 * stamps into date-times first. In an instance, RequestTimeRefresh starts a query, a usable answer
 * goes through Set, and the age is then measured on the engine's running time, not on the wall
 * clock.
 */
#include "core/time/TimeBase.h"

#include <cmath>
#include <limits>
#include <utility>

#include "core/time/ConvertJsTime.h"
#include "core/time/StampMath.h"
#include "core/time/TimeMan.h"
#include "platform/engine/Time.h"

using platform::DateTime;
using platform::DayOfWeek;
using platform::TimeSpan;

namespace {

// Adding 7 keeps the remainder from going negative: from value 5 to value 1 is (1 + 7 - 5) % 7 = 3
// days, and the same weekday gives 0.
int32_t DaysUntil(const DateTime& from, DayOfWeek day) { return (int32_t(day) + 7 - int32_t(from.DayOfWeek())) % 7; }

int64_t TowardZero(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    // Casting a double outside int64_t's range is undefined, so values near the ends (about
    // 9.22e18) are clamped first; NaN is taken out above because it would fail both comparisons.
    if (value >= 9.2e18) {
        return std::numeric_limits<int64_t>::max();
    }
    if (value <= -9.2e18) {
        return std::numeric_limits<int64_t>::min();
    }
    return int64_t(value);
}

}  // namespace

int32_t TimeBase::GetLeftSec(int64_t nowTs, int64_t beforeTs, int32_t delay) {
    // Division drops the part second: with a delay of 60, 59999 ms elapsed leaves 1, 60000 to
    // 60999 leaves 0, and 61000 gives -1.
    const int64_t elapsed = StampMath::Sub(nowTs, beforeTs) / 1000;
    const int64_t left = StampMath::Sub(int64_t(delay), elapsed);
    if (left < 0) {
        return -1;
    }
    // A clock set far backwards can leave more than an int holds.
    return left > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max() : int32_t(left);
}

bool TimeBase::IsNextWeek(int64_t beforeTs, int64_t nowTs, DayOfWeek day, int32_t midnightHour) {
    const DateTime before = ConvertJsTime::ToDateTime(beforeTs);
    // From Monday 10:00 with Wednesday as the day, d is Wednesday 10:00; hour 0 then gives
    // Thursday 00:00 as the limit, and hour 12 gives Wednesday 12:00.
    const DateTime d = before.AddDays(DaysUntil(before, day));
    return nowTs >= ConvertJsTime::Convert(GetNextTime(d, midnightHour, 0, 0));
}

DateTime TimeBase::GetNextWeek(const DateTime& now, DayOfWeek dayOfWeek, int32_t hour, int32_t min, int32_t sec) {
    return GetNextTime(now.AddDays(DaysUntil(now, dayOfWeek)), hour, min, sec);
}

DateTime TimeBase::GetNextWeekday(const DateTime& now, DayOfWeek dayOfWeek) {
    return now.AddDays(DaysUntil(now, dayOfWeek));
}

DateTime TimeBase::GetLastMidnight(const DateTime& bt) { return bt.Date(); }

DateTime TimeBase::GetNextMidnight(const DateTime& bt) { return GetLastMidnight(bt).AddDays(1); }

DateTime TimeBase::GetLastTime(const DateTime& now, int32_t hour, int32_t min, int32_t sec) {
    const TimeSpan at(hour, min, sec);
    const DateTime today = now.Date().Add(at);
    // Equality belongs here and not to GetNextTime: at exactly 05:00:00, asking for 5:00:00 gives
    // today from this one and tomorrow from the other.
    return at <= now.TimeOfDay() ? today : today.AddDays(-1);
}

DateTime TimeBase::GetNextTime(const DateTime& now, int32_t hour, int32_t min, int32_t sec) {
    const TimeSpan at(hour, min, sec);
    const DateTime today = now.Date().Add(at);
    return at > now.TimeOfDay() ? today : today.AddDays(1);
}

double TimeBase::GetRemainedSec(int64_t now, int64_t target) { return double(StampMath::Sub(target, now)) / 1000.0; }

double TimeBase::GetRemainedSec(const DateTime& now, const DateTime& target) { return (target - now).TotalSeconds(); }

double TimeBase::GetElapsedSec(int64_t start, int64_t now) { return double(StampMath::Sub(now, start)) / 1000.0; }

double TimeBase::GetElapsedSec(const DateTime& start, const DateTime& now) { return (now - start).TotalSeconds(); }

int32_t TimeBase::GetElapsedDay(const DateTime& start, const DateTime& end) {
    // From 23:59 to 00:01 the next day counts as 1; an end on an earlier date gives a negative
    // count.
    return (end.Date() - start.Date()).Days();
}

int32_t TimeBase::GetElapsedDay(int64_t start, int64_t end) {
    return GetElapsedDay(ConvertJsTime::ToDateTime(start), ConvertJsTime::ToDateTime(end));
}

int64_t TimeBase::SecToMillis(double sec) { return TowardZero(sec * 1000.0); }

double TimeBase::MillisToSec(int64_t milisec) { return double(milisec) / 1000.0; }

TimeBase::TimeBase(std::string name, float timeZoneOffset, TimeQuery timeQuery, float refreshInterval,
                   std::function<void()> onRefreshedTime)
    : alias(std::move(name)),
      localTimestampInterval(refreshInterval),
      timeZoneOffset(timeZoneOffset),
      timeZoneOffsetSec(timeZoneOffset * 60.0f),
      timeQuery(std::move(timeQuery)),
      onRefreshedTime(std::move(onRefreshedTime)) {}

int64_t TimeBase::NowJs() { return TimeMan::NowJs(); }

DateTime TimeBase::Now() { return TimeMan::Now(); }

void TimeBase::Set(int64_t jsTime) {
    svrBasisTime = jsTime;
    localTimestamp = platform::Time::realtimeSinceStartup();
    if (onRefreshedTime) {
        onRefreshedTime();
    }
}

int64_t TimeBase::ElapsedMillisSinceBasis() const {
    return StampMath::Mul(TowardZero(double(platform::Time::realtimeSinceStartup() - localTimestamp)), 1000);
}

void TimeBase::StartQuery(std::function<void()> onEnd) {
    // Set before the call, since timeQuery may answer at once and the answer clears the flag.
    isTimeQuerying = true;
    if (!timeQuery) {
        // Nothing to ask: end the query as one that brought no time.
        isTimeQuerying = false;
        if (onEnd) {
            onEnd();
        }
        return;
    }
    timeQuery([this, life = std::weak_ptr<const bool>(alive), onEnd = std::move(onEnd)](int64_t t) {
        // Checked before any member is touched; for a holder that is gone, onEnd is not run
        // either.
        if (life.expired()) {
            return;
        }
        isTimeQuerying = false;
        // Zero or less counts as no time: the old basis stays, and onEnd still runs.
        if (t > 0) {
            Set(t);
        }
        if (onEnd) {
            onEnd();
        }
    });
}

void TimeBase::RequestTimeRefresh(std::function<void()> onEnd, bool forcedUpdate) {
    // The interval is compared with milliseconds that move in steps of 1000, so 1500 is exceeded
    // once 2 whole seconds have passed. Without a basis an unforced call does not query, so the
    // first fetch has to be forced.
    if (forcedUpdate || (svrBasisTime.has_value() && !isTimeQuerying &&
                         double(localTimestampInterval) < double(ElapsedMillisSinceBasis()))) {
        StartQuery(std::move(onEnd));
        return;
    }
    if (onEnd) {
        onEnd();
    }
}

bool TimeBase::CheckNeedRefresh() const {
    if (!svrBasisTime.has_value()) {
        return false;
    }
    return double(localTimestampInterval) < double(ElapsedMillisSinceBasis());
}

int64_t TimeBase::GetElapsedAfterStamping(float offset) const {
    // The offset, in seconds, is added before the cut to whole seconds: 1.6 elapsed plus 0.5 gives
    // 2000.
    return StampMath::Mul(TowardZero(double(platform::Time::realtimeSinceStartup() - localTimestamp + offset)), 1000);
}

double TimeBase::GetRemainedSec(int64_t target) const { return GetRemainedSec(NowJs(), target); }

double TimeBase::GetRemainedSec(const DateTime& target) const { return GetRemainedSec(Now(), target); }

double TimeBase::GetElapsedSec(int64_t startTime) const { return GetElapsedSec(startTime, NowJs()); }

double TimeBase::GetElapsedSec(const DateTime& startTime) const { return GetElapsedSec(startTime, Now()); }

int32_t TimeBase::GetElapsedDay(int64_t startTime) const { return GetElapsedDay(startTime, NowJs()); }

DateTime TimeBase::GetLastTime(int32_t hour, int32_t min, int32_t sec) const {
    return GetLastTime(Now(), hour, min, sec);
}

DateTime TimeBase::GetNextTime(int32_t hour, int32_t min, int32_t sec) const {
    return GetNextTime(Now(), hour, min, sec);
}
