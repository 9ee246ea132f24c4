#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

// Duration texts for the screens (unit words, colon forms, the two leading units), the millisecond-to-second
// conversion of offline terms, and date helpers beside TimeBase's. The screens pass the unit words in, already
// localised. Most text forms first carry excess seconds into minutes and minutes into hours.
class TimeTools {
public:
    static constexpr int64_t ONE_SEC_MIL = 1000;
    static constexpr int64_t ONE_MIN_MIL = 60000;
    static constexpr int64_t ONE_HOUR_MIL = 3600000;
    static constexpr int64_t ONE_DAY_MIL = 86400000;

    // Whole seconds towards zero; 2,147,483,647 from 2,147,483,647,000 ms on.
    static int32_t ToSec(int64_t milliseconds);
    static int64_t SecToMillis(double sec);
    static double MillisToSec(int64_t milisec);

    static platform::TimeSpan GetRemained(const platform::DateTime& target, const platform::DateTime& now);
    static int64_t GetRemained(int64_t target, int64_t now);
    static platform::TimeSpan GetElapsed(const platform::DateTime& start, const platform::DateTime& now);
    static double GetElapsed(int64_t start, int64_t now);

    static platform::DateTime GetLastMidnight(const platform::DateTime& bt);
    static platform::DateTime GetNextMidnight(const platform::DateTime& bt);
    static platform::DateTime GetLastTime(const platform::DateTime& now, int32_t hour, int32_t min, int32_t sec);
    static platform::DateTime GetNextTime(const platform::DateTime& now, int32_t hour, int32_t min, int32_t sec);
    // Whether the first utcHour:00:00 after beforeTs lies strictly before nowTs.
    static bool IsNextTime(int64_t beforeTs, int64_t nowTs, int32_t utcHour);
    // Whether GetNextWeek of beforeTs at utcHour:00:00 lies strictly before nowTs.
    static bool IsNextWeek(int64_t beforeTs, int64_t nowTs, platform::DayOfWeek day, int32_t utcHour);
    // The weekday `week` at hour:min:sec of baseTime's week (weeks start on Sunday), or of the next week when
    // that weekday is not after baseTime's; only days are compared.
    static platform::DateTime GetNextWeek(const platform::DateTime& baseTime, platform::DayOfWeek week, int32_t hour,
                                          int32_t min, int32_t sec);
    // start <= now <= start + period.
    static bool IsInTime(int64_t now, int64_t start, int64_t period);
    // Year, month, day, hour, minute, second.
    static std::array<int32_t, 6> ToArray(const platform::DateTime& dt);
    static platform::DateTime CreateDateTime(const std::array<int32_t, 6>& dtArr, platform::DateTimeKind kind);

    // Present parts (1 or more after carrying) with their units: "1h 1m 1s".
    static std::string MakeTimeText(int32_t hour, int32_t min, int32_t sec, std::string_view hUnit,
                                    std::string_view mUnit, std::string_view sUnit);
    // The same with days first, hours also carried into days; empty when a part is negative.
    static std::string MakeTimeTextAll(int32_t day, int32_t hour, int32_t min, int32_t sec, std::string_view dUnit,
                                       std::string_view hUnit, std::string_view mUnit, std::string_view sUnit);
    static std::string ToTextAll(int64_t totalSec, std::string_view uDay, std::string_view uHour, std::string_view uMin,
                                 std::string_view uSec);

    // "5s", "01:15" or "01:02:05".
    static std::string MakeTimeText(int32_t hour, int32_t min, int32_t sec);
    static std::string ToTextColonHMS(int32_t hour, int32_t min, int32_t sec);
    static std::string ToTextColonHMSClearEmpty(int32_t hour, int32_t min, int32_t sec);
    static std::string ToTextColonWithDayUnit(int32_t day, std::string_view dayUnit, int32_t hour, int32_t min,
                                              int32_t sec);
    // "0", "4", "03:04", "02:03:04" or "1d 02:03:04".
    static std::string ToTextColon(int32_t day, std::string_view dayUnit, int32_t hour, int32_t min, int32_t sec);
    static std::string ToTextColon(platform::TimeSpan time, std::string_view dayUnit);
    static std::string ToText(int64_t leftSec, std::string_view loDay);
    static std::string MakeTimeTextMin(int32_t min, int32_t sec);
    // Whole seconds and hundredths: "3.25".
    static std::string MakeTimeText(float sec);
    // By the time of day (or the span's hours, minutes and seconds; days dropped).
    static std::string ToText(const platform::DateTime& dt);
    static std::string ToText(platform::TimeSpan ts);
    // The same three forms in parentheses.
    static std::string ToText(int64_t totalSec);

    // The two leading units: "2D 5H ", "2H 0m", "1m 5s", "59s" or "0".
    static std::string ToTextFrontTwo(int32_t day, int32_t hour, int32_t min, int32_t sec);
    static std::string ToTextFrontTwoWithUnit(int32_t day, int32_t hour, int32_t min, int32_t sec,
                                              std::string_view dUnit, std::string_view hUnit, std::string_view mUnit,
                                              std::string_view sUnit);
    static std::string ToTextFrontTwo(platform::TimeSpan leftTime);
    static std::string ToTextFrontTwo(platform::TimeSpan leftTime, std::string_view uDay, std::string_view uHour,
                                      std::string_view uMin, std::string_view uSec);
};
