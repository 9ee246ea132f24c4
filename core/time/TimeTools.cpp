/*
 * Turns durations, times of day and stamps into display texts, and does the stamp and date
 * arithmetic around them. The text functions mostly work in two steps: the carry helpers normalise
 * hours, minutes and seconds in place on by-value copies, then a formatter picks a form by which
 * parts are 1 or more. TimeSpan overloads split the span and pass its parts on, and the
 * seconds-based ones build a TimeSpan first. Date and stamp helpers lean on TimeBase, StampMath
 * and ConvertJsTime. Nothing here keeps state, so calls may come in any order.
 */
#include "core/time/TimeTools.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Tessary/Text/StringFormat.h"
#include "core/time/ConvertJsTime.h"
#include "core/time/StampMath.h"
#include "core/time/TimeBase.h"

using platform::DateTime;
using platform::DayOfWeek;
using platform::TimeSpan;
using Tessary::StringFormat;

namespace {

// A carry into a part already at its largest stops there instead of wrapping negative.
int32_t AddSaturated(int32_t a, int32_t b) {
    int32_t out = 0;
    if (__builtin_add_overflow(a, b, &out)) {
        // An int sum overflows only when both operands have the same sign, so the sign of b alone
        // tells which end was passed.
        return b < 0 ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
    }
    return out;
}

// Carries only upwards: 125 s adds 2 to min and leaves 5. A negative sec stays as it is, so
// callers can still see it after the carry.
void CarrySeconds(int32_t& min, int32_t& sec) {
    if (sec > 59) {
        min = AddSaturated(min, sec / 60);
        sec %= 60;
    }
}

void CarryMinutes(int32_t& hour, int32_t& min) {
    if (min > 59) {
        hour = AddSaturated(hour, min / 60);
        min %= 60;
    }
}

// Seconds must go first, since they can push minutes past 59: 0 h 59 min 60 s becomes 60 min, then
// 1 h 0 min 0 s. The other way round, 60 minutes would be left standing.
void CarryToHours(int32_t& hour, int32_t& min, int32_t& sec) {
    CarrySeconds(min, sec);
    CarryMinutes(hour, min);
}

// The present parts (1 or more) of hours, minutes and seconds with their units; only minutes and seconds
// together end in a blank.
std::string PresentParts(int32_t hour, int32_t min, int32_t sec, std::string_view hUnit, std::string_view mUnit,
                         std::string_view sUnit) {
    // A part below 1 is left out even between two others: 1 h 0 min 5 s reads "1h 5s".
    const bool h = hour >= 1, m = min >= 1, s = sec >= 1;
    if (h && m && s) {
        return StringFormat::Format("{0}{1} {2}{3} {4}{5}", hour, hUnit, min, mUnit, sec, sUnit);
    }
    if (h && m) {
        return StringFormat::Format("{0}{1} {2}{3}", hour, hUnit, min, mUnit);
    }
    if (h && s) {
        return StringFormat::Format("{0}{1} {2}{3}", hour, hUnit, sec, sUnit);
    }
    if (m && s) {
        return StringFormat::Format("{0}{1} {2}{3} ", min, mUnit, sec, sUnit);
    }
    if (h) {
        return StringFormat::Format("{0}{1}", hour, hUnit);
    }
    if (m) {
        return StringFormat::Format("{0}{1}", min, mUnit);
    }
    if (s) {
        return StringFormat::Format("{0}{1}", sec, sUnit);
    }
    // With no part present the result is empty, which MakeTimeTextAll uses to tell that nothing
    // follows the days.
    return {};
}

// Expects parts that are already carried. Seconds alone are unpadded with a fixed "s", whatever
// the language; from one minute on, the fields have at least two digits.
std::string ClockForm(int32_t hour, int32_t min, int32_t sec) {
    if (hour < 1 && min < 1) {
        return StringFormat::Format("{0}s", sec);
    }
    if (hour < 1) {
        return StringFormat::Format("{0:D2}:{1:D2}", min, sec);
    }
    return StringFormat::Format("{0:D2}:{1:D2}:{2:D2}", hour, min, sec);
}

}  // namespace

int32_t TimeTools::ToSec(int64_t milliseconds) {
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    // The bound is computed in 64 bits, and the test comes before the narrowing cast, so a longer
    // term reads as the largest int instead of wrapping.
    if (milliseconds >= kMax * 1000) {
        return int32_t(kMax);
    }
    // Far negative differences are not expected; they stop at the int range rather than wrap.
    const int64_t sec = milliseconds / 1000;
    // Division cuts towards zero on both sides: 1999 ms gives 1 and -1999 ms gives -1.
    return sec < std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::min() : int32_t(sec);
}

int64_t TimeTools::SecToMillis(double sec) { return TimeBase::SecToMillis(sec); }

double TimeTools::MillisToSec(int64_t milisec) { return TimeBase::MillisToSec(milisec); }

TimeSpan TimeTools::GetRemained(const DateTime& target, const DateTime& now) { return target - now; }

// Positive while target is still ahead of now; GetElapsed takes its operands the other way round.
int64_t TimeTools::GetRemained(int64_t target, int64_t now) { return StampMath::Sub(target, now); }

TimeSpan TimeTools::GetElapsed(const DateTime& start, const DateTime& now) { return now - start; }

double TimeTools::GetElapsed(int64_t start, int64_t now) { return double(StampMath::Sub(now, start)); }

DateTime TimeTools::GetLastMidnight(const DateTime& bt) { return TimeBase::GetLastMidnight(bt); }

DateTime TimeTools::GetNextMidnight(const DateTime& bt) { return TimeBase::GetNextMidnight(bt); }

DateTime TimeTools::GetLastTime(const DateTime& now, int32_t hour, int32_t min, int32_t sec) {
    return TimeBase::GetLastTime(now, hour, min, sec);
}

DateTime TimeTools::GetNextTime(const DateTime& now, int32_t hour, int32_t min, int32_t sec) {
    return TimeBase::GetNextTime(now, hour, min, sec);
}

// The comparison is strict: at exactly the reset stamp the answer is still false. The hour is
// applied to the date that ToDateTime yields, with no zone shift made here.
bool TimeTools::IsNextTime(int64_t beforeTs, int64_t nowTs, int32_t utcHour) {
    return ConvertJsTime::Convert(GetNextTime(ConvertJsTime::ToDateTime(beforeTs), utcHour, 0, 0)) < nowTs;
}

bool TimeTools::IsNextWeek(int64_t beforeTs, int64_t nowTs, DayOfWeek day, int32_t utcHour) {
    return ConvertJsTime::Convert(GetNextWeek(ConvertJsTime::ToDateTime(beforeTs), day, utcHour, 0, 0)) < nowTs;
}

DateTime TimeTools::GetNextWeek(const DateTime& baseTime, DayOfWeek week, int32_t hour, int32_t min, int32_t sec) {
    // Sunday counts as 0, so stepping back baseDay days from the date lands on the Sunday that
    // opens the week.
    const int32_t baseDay = int32_t(baseTime.DayOfWeek());
    DateTime start = baseTime.Date().AddDays(-baseDay);
    // From a Wednesday (3), Friday (5) stays in this week, while Monday (1) and Wednesday itself
    // move to the next. The time is not looked at, so Wednesday 08:00 asked for Wednesday 20:00
    // gives the one seven days later.
    if (int32_t(week) <= baseDay) {
        start = start.AddDays(7);
    }
    return start.AddDays(int32_t(week)).Add(TimeSpan(hour, min, sec));
}

// Both ends count as inside, so a period of 0 still matches now == start.
bool TimeTools::IsInTime(int64_t now, int64_t start, int64_t period) { return start <= now && now <= StampMath::Add(start, period); }

std::array<int32_t, 6> TimeTools::ToArray(const DateTime& dt) {
    return {dt.Year(), dt.Month(), dt.Day(), dt.Hour(), dt.Minute(), dt.Second()};
}

// Reads the order ToArray writes. ToArray keeps neither fractions of a second nor the kind, so a
// round trip drops the first and needs the second from the caller.
DateTime TimeTools::CreateDateTime(const std::array<int32_t, 6>& dtArr, platform::DateTimeKind kind) {
    return DateTime(dtArr[0], dtArr[1], dtArr[2], dtArr[3], dtArr[4], dtArr[5], kind);
}

std::string TimeTools::MakeTimeText(int32_t hour, int32_t min, int32_t sec, std::string_view hUnit,
                                    std::string_view mUnit, std::string_view sUnit) {
    CarryToHours(hour, min, sec);
    // Tested after the carry, so a negative part that the carry lifts to 0 or more passes: -1 h
    // with 120 min becomes 1 h and reads "1h".
    if (hour < 0 || min < 0 || sec < 0) {
        return {};
    }
    return PresentParts(hour, min, sec, hUnit, mUnit, sUnit);
}

std::string TimeTools::MakeTimeTextAll(int32_t day, int32_t hour, int32_t min, int32_t sec, std::string_view dUnit,
                                       std::string_view hUnit, std::string_view mUnit, std::string_view sUnit) {
    CarryToHours(hour, min, sec);
    // Hours go into days only after minutes have gone into hours: 23 h 60 min is first 24 h, then
    // 1 day 0 h.
    if (hour > 23) {
        day = AddSaturated(day, hour / 24);
        hour %= 24;
    }
    if (day < 0 || hour < 0 || min < 0 || sec < 0) {
        return {};
    }
    const std::string rest = PresentParts(hour, min, sec, hUnit, mUnit, sUnit);
    if (day < 1) {
        return rest;
    }
    std::string text = StringFormat::Format("{0}{1}", day, dUnit);
    // The blank is added only when something follows, so two whole days read "2d" with no tail.
    if (!rest.empty()) {
        text += ' ';
        text += rest;
    }
    return text;
}

// The span is split before the call, so the carries there find nothing to do: 90061 s is 1 day, 1
// h, 1 min and 1 s.
std::string TimeTools::ToTextAll(int64_t totalSec, std::string_view uDay, std::string_view uHour, std::string_view uMin,
                                 std::string_view uSec) {
    const TimeSpan span = TimeSpan::FromSeconds(totalSec);
    return MakeTimeTextAll(span.Days(), span.Hours(), span.Minutes(), span.Seconds(), uDay, uHour, uMin, uSec);
}

std::string TimeTools::MakeTimeText(int32_t hour, int32_t min, int32_t sec) {
    CarryToHours(hour, min, sec);
    return ClockForm(hour, min, sec);
}

// Keeps the three fields even at zero, "00:00:00", and hours may grow past two digits, as there is
// no day part: 100 h reads "100:00:00".
std::string TimeTools::ToTextColonHMS(int32_t hour, int32_t min, int32_t sec) {
    CarryToHours(hour, min, sec);
    return StringFormat::Format("{0:D2}:{1:D2}:{2:D2}", hour, min, sec);
}

// Leading empty fields are dropped but the rest stays padded: 5 s reads "05", while nothing left
// reads a single "0".
std::string TimeTools::ToTextColonHMSClearEmpty(int32_t hour, int32_t min, int32_t sec) {
    CarryToHours(hour, min, sec);
    if (hour < 1 && min < 1 && sec < 1) {
        return "0";
    }
    if (hour < 1 && min < 1) {
        return StringFormat::Format("{0:D2}", sec);
    }
    if (hour < 1) {
        return StringFormat::Format("{0:D2}:{1:D2}", min, sec);
    }
    return StringFormat::Format("{0:D2}:{1:D2}:{2:D2}", hour, min, sec);
}

// The day is printed as given, 0 included, and hours are not carried into it: day 0 with 25 h
// reads "0d 25:00:00" for the unit "d".
std::string TimeTools::ToTextColonWithDayUnit(int32_t day, std::string_view dayUnit, int32_t hour, int32_t min,
                                              int32_t sec) {
    CarryToHours(hour, min, sec);
    return StringFormat::Format("{0}{1} {2:D2}:{3:D2}:{4:D2}", day, dayUnit, hour, min, sec);
}

// The largest part present picks the form, and the smaller ones then show even at zero. Hours
// above 23 stay hours, so callers split off the days first, as the TimeSpan overload does.
std::string TimeTools::ToTextColon(int32_t day, std::string_view dayUnit, int32_t hour, int32_t min, int32_t sec) {
    CarryToHours(hour, min, sec);
    if (day >= 1) {
        return StringFormat::Format("{0}{1} {2:D2}:{3:D2}:{4:D2}", day, dayUnit, hour, min, sec);
    }
    if (hour >= 1) {
        return StringFormat::Format("{0:D2}:{1:D2}:{2:D2}", hour, min, sec);
    }
    if (min >= 1) {
        return StringFormat::Format("{0:D2}:{1:D2}", min, sec);
    }
    if (sec < 1) {
        return "0";
    }
    return StringFormat::Format("{0}", sec);
}

std::string TimeTools::ToTextColon(TimeSpan time, std::string_view dayUnit) {
    return ToTextColon(time.Days(), dayUnit, time.Hours(), time.Minutes(), time.Seconds());
}

// With the unit "d", 93784 s is split into 1 day, 2 h, 3 min and 4 s and reads "1d 02:03:04".
std::string TimeTools::ToText(int64_t leftSec, std::string_view loDay) {
    return ToTextColon(TimeSpan::FromSeconds(leftSec), loDay);
}

// Minutes are the top field and are not carried further: 3600 s reads "60:00".
std::string TimeTools::MakeTimeTextMin(int32_t min, int32_t sec) {
    CarrySeconds(min, sec);
    return StringFormat::Format("{0:D2}:{1:D2}", min, sec);
}

std::string TimeTools::MakeTimeText(float sec) {
    // Seconds beyond the int range (or not a number) would be an undefined conversion: they stop at its ends.
    if (std::isnan(sec)) sec = 0.0f;
    // The bounds are the largest floats that still fit an int; the next one up is 2147483648,
    // already outside.
    sec = std::clamp(sec, -2147483520.0f, 2147483520.0f);
    const int32_t whole = int32_t(sec);
    // The fraction is cut, not rounded: 1.999 reads "1.99".
    const int32_t hundredths = int32_t((sec - float(whole)) * 100.0f);
    return StringFormat::Format("{0}.{1:D2}", whole, hundredths);
}

std::string TimeTools::ToText(const DateTime& dt) { return ClockForm(dt.Hour(), dt.Minute(), dt.Second()); }

std::string TimeTools::ToText(TimeSpan ts) { return ClockForm(ts.Hours(), ts.Minutes(), ts.Seconds()); }

// Days are dropped here too, so 90000 s (25 h) reads "(01:00:00)". Seconds alone are padded,
// "(05)", unlike the plain form's "5s".
std::string TimeTools::ToText(int64_t totalSec) {
    const TimeSpan ts = TimeSpan::FromSeconds(totalSec);
    const int32_t hour = ts.Hours(), min = ts.Minutes(), sec = ts.Seconds();
    if (hour < 1 && min < 1) {
        return StringFormat::Format("({0:D2})", sec);
    }
    if (hour < 1) {
        return StringFormat::Format("({0:D2}:{1:D2})", min, sec);
    }
    return StringFormat::Format("({0:D2}:{1:D2}:{2:D2})", hour, min, sec);
}

std::string TimeTools::ToTextFrontTwo(int32_t day, int32_t hour, int32_t min, int32_t sec) {
    return ToTextFrontTwoWithUnit(day, hour, min, sec, "D", "H", "m", "s");
}

// The leading unit brings the next one along even at 0, and whatever is smaller is dropped. Hours
// are not carried into days: day 0 with 30 h reads "30H 0m" with the default units.
std::string TimeTools::ToTextFrontTwoWithUnit(int32_t day, int32_t hour, int32_t min, int32_t sec,
                                              std::string_view dUnit, std::string_view hUnit, std::string_view mUnit,
                                              std::string_view sUnit) {
    CarryToHours(hour, min, sec);
    if (day >= 1) {
        return StringFormat::Format("{0}{1} {2}{3} ", day, dUnit, hour, hUnit);
    }
    if (hour >= 1) {
        return StringFormat::Format("{0}{1} {2}{3}", hour, hUnit, min, mUnit);
    }
    if (min >= 1) {
        return StringFormat::Format("{0}{1} {2}{3}", min, mUnit, sec, sUnit);
    }
    if (sec >= 1) {
        return StringFormat::Format("{0}{1}", sec, sUnit);
    }
    return "0";
}

std::string TimeTools::ToTextFrontTwo(TimeSpan leftTime) {
    return ToTextFrontTwo(leftTime.Days(), leftTime.Hours(), leftTime.Minutes(), leftTime.Seconds());
}

std::string TimeTools::ToTextFrontTwo(TimeSpan leftTime, std::string_view uDay, std::string_view uHour,
                                      std::string_view uMin, std::string_view uSec) {
    return ToTextFrontTwoWithUnit(leftTime.Days(), leftTime.Hours(), leftTime.Minutes(), leftTime.Seconds(), uDay,
                                  uHour, uMin, uSec);
}
