/*
 * Derives the game's present from the wall clock's universal time plus a zone offset, and sends
 * OnMidnight from a routine that checks about once a second. Init has to run first: it stores the
 * offset that NowJs adds and starts the routine. Daily and weekly resets are then comparisons of
 * NowJs with the stamp of a midnight.
 */
#include "core/time/TimeMan.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "core/broadcast/Broadcaster.h"
#include "core/time/ConvertJsTime.h"
#include "core/time/StampMath.h"
#include "core/time/TimeBase.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Timing.h"
#include "platform/engine/YieldInstruction.h"
#include "platform/time/WallClock.h"

using platform::DateTime;
using platform::DayOfWeek;
using platform::TimeSpan;

TimeMan::TimeMan() { Tessary::SingletonRegistry::Enrol(&ResetClock); }

void TimeMan::ResetClock() {
    offset_ = TimeSpan();
    offsetJs_ = 0;
}

void TimeMan::Init() {
    offset_ = platform::WallClock::Current().CurrentUtcOffset();
    offsetJs_ = offset_.RoundedMilliseconds();
    // A second running check would broadcast every midnight twice.
    if (!midnightCheck_.IsRunning()) {
        midnightCheck_ = platform::Timing::RunCoroutine(MidnightCheckRoutine(weak_from_this()),
                                                        platform::Segment::Update, "TimeMan");
    }
}

platform::Routine TimeMan::MidnightCheckRoutine(std::weak_ptr<TimeMan> owner) {
    const platform::WaitForSeconds oneSecond(1.0f);
    while (true) {
        {
            // Scoped so that the strong reference is gone before the yield; held across it, the
            // routine would keep its owner alive and lock() could not fail.
            const std::shared_ptr<TimeMan> self = owner.lock();
            if (!self) {
                co_return;
            }
            // An exception leaving the coroutine would end it, and with it the later checks.
            try {
                self->CheckMidnight();
            } catch (const std::exception& e) {
                platform::Debug::LogError(std::string("OnMidnight listener threw: ") + e.what(), "TimeMan");
            }
        }
        co_yield oneSecond;
    }
}

int64_t TimeMan::NowJs() {
    const DateTime utc = platform::WallClock::Current().UtcNow();
    return StampMath::Add((utc - ConvertJsTime::unixEpoch).RoundedMilliseconds(), offsetJs_);
}

DateTime TimeMan::Now() { return ConvertJsTime::ToDateTime(NowJs()); }

int64_t TimeMan::GetNextResetTs(const DateTime& t) const { return ConvertJsTime::Convert(t.Date().AddDays(1)); }

bool TimeMan::IsMidnightOver(int64_t beforeTs) const {
    return NowJs() >= GetNextResetTs(ConvertJsTime::ToDateTime(beforeTs));
}

int32_t TimeMan::GetLeftTimeSec(const DateTime& t) const {
    // Taken as 32 bits like every duration of the game; a day's seconds always fit.
    return int32_t(StampMath::Sub(GetNextResetTs(t), NowJs()) / 1000);
}

TimeSpan TimeMan::GetLeftTimeSpan(const DateTime& t) const { return TimeSpan::FromSeconds(GetLeftTimeSec(t)); }

int64_t TimeMan::GetNextWeeklyResetTs(const DateTime& t, DayOfWeek day) const {
    const DateTime d = TimeBase::GetNextWeekday(t, day);
    // Midnight is not later than any time of day, so GetNextTime moves to the day after d: a t on
    // Monday with Monday as the day gives Tuesday 00:00.
    return ConvertJsTime::Convert(TimeBase::GetNextTime(d, 0, 0, 0));
}

bool TimeMan::IsWeeklyOver(int64_t weeklyTs, DayOfWeek day) const {
    return NowJs() >= GetNextWeeklyResetTs(ConvertJsTime::ToDateTime(weeklyTs), day);
}

int32_t TimeMan::GetLeftExpireSec(int64_t nowTs, int64_t beforeTs, int32_t expireTime) const {
    return TimeBase::GetLeftSec(nowTs, beforeTs, expireTime);
}

void TimeMan::CheckMidnight() {
    if (midnightState_ == 1) {
        // Changed before the send, so a listener that throws does not cause a second broadcast.
        midnightState_ = 2;
        RaroroduVodize::Broadcaster<>::SendEvent(EventName::UI::OnMidnight,
                                                 RaroroduVodize::TypeOfMessage::dontRequireReceiver);
        return;
    }
    const int64_t left = StampMath::Sub(GetNextResetTs(Now()), NowJs()) / 1000;
    // With 400 ms left, 400 / 1000 is 0 and the state becomes 1; the next check, after the
    // routine's wait, sends. Testing for zero or below also covers midnight passing between the
    // two clock readings.
    midnightState_ = left <= 0 ? 1 : 2;
}
