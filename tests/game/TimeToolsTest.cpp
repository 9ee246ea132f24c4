/*
 * Pins the exact output of the time helpers: texts built from day, hour, minute and second parts,
 * colon forms, conversion to seconds, reset dates and differences of stamps. Texts are compared
 * character for character, trailing spaces included, so a change in spacing alone fails a case.
 * Stamps are 64-bit milliseconds while the parts are ints, and the later tests feed the ends of
 * both ranges to show that results stop there with their sign kept. The helpers are called
 * statically and the tests share no fixture, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/time/ConvertJsTime.h"
#include "core/time/TimeBase.h"
#include "core/time/TimeTools.h"
#include "platform/engine/LogCapture.h"

using platform::DateTime;
using platform::DateTimeKind;
using platform::DayOfWeek;
using platform::TimeSpan;

TEST(TimeToolsTest, UnitTextsCarryAndShowThePresentParts) {
    struct Case {
        int d, h, m, s;
        std::string text;
    };
    // Parts are carried upwards before zero parts are dropped. In the last row 60 s makes a
    // minute, 60 min an hour and 24 h a day, so only "1d" is left. The row with -1 min and 30 s
    // gives an empty text, as an all-zero row does. Some results end in a space and others do not;
    // callers that join these texts see that difference.
    const Case all[] = {
        {0, 0, 0, 3661, "1h 1m 1s"}, {0, 25, 0, 0, "1d 1h"},    {0, 0, 0, 90, "1m 30s "}, {0, 2, 0, 5, "2h 5s"},
        {0, 2, 5, 0, "2h 5m"},       {0, 0, 5, 0, "5m"},        {0, 0, 0, 0, ""},         {2, 0, 0, 0, "2d"},
        {2, 3, 4, 5, "2d 3h 4m 5s"}, {2, 0, 4, 5, "2d 4m 5s "}, {2, 3, 0, 5, "2d 3h 5s"}, {2, 0, 0, 5, "2d 5s"},
        {0, 0, -1, 30, ""},          {0, 23, 59, 60, "1d"},
    };
    for (const Case& c : all) {
        EXPECT_EQ(TimeTools::MakeTimeTextAll(c.d, c.h, c.m, c.s, "d", "h", "m", "s"), c.text)
            << c.d << " " << c.h << " " << c.m << " " << c.s;
    }
    // Without days, hours are not carried.
    EXPECT_EQ(TimeTools::MakeTimeText(25, 0, 0, "h", "m", "s"), "25h");
    // 61 s leave 1 s and carry 1 min; 59 + 1 min carry an hour and leave 0 min, which is dropped
    // from the middle of the text.
    EXPECT_EQ(TimeTools::MakeTimeText(0, 59, 61, "h", "m", "s"), "1h 1s");
    EXPECT_EQ(TimeTools::MakeTimeText(0, 0, -5, "h", "m", "s"), "");

    struct Total {
        int64_t sec;
        std::string text;
    };
    // The total is split from the largest unit down: 90061 = 86400 + 3600 + 60 + 1, one of each
    // unit. Zero and negative totals both give an empty text, so the text alone cannot tell "now"
    // from "past".
    const Total totals[] = {{90, "1m 30s "}, {3600, "1h"}, {0, ""}, {-90, ""}, {90061, "1d 1h 1m 1s"}, {86400, "1d"}};
    for (const Total& t : totals) {
        EXPECT_EQ(TimeTools::ToTextAll(t.sec, "d", "h", "m", "s"), t.text) << t.sec;
    }
    // Unit words are used as given, whatever the language.
    EXPECT_EQ(TimeTools::ToTextAll(3725, "일", "시간", "분", "초"), "1시간 2분 5초");
}

TEST(TimeToolsTest, TwoLeadingUnits) {
    // Only the largest present unit and the one below it are shown. The lower one stays even at
    // zero ("2h 0m"), unlike in the unit texts above. The day form ends in a space and the hour
    // form does not.
    const TimeSpan twoDaysFive(2, 5, 0, 0, 0);
    EXPECT_EQ(TimeTools::ToTextFrontTwo(twoDaysFive, "d", "h", "m", "s"), "2d 5h ");
    EXPECT_EQ(TimeTools::ToTextFrontTwo(TimeSpan(2, 0, 0), "d", "h", "m", "s"), "2h 0m");
    EXPECT_EQ(TimeTools::ToTextFrontTwo(TimeSpan::FromSeconds(59), "d", "h", "m", "s"), "59s");
    EXPECT_EQ(TimeTools::ToTextFrontTwo(TimeSpan(), "d", "h", "m", "s"), "0");
    // Without unit words the built-in ones are used: capital D and H, small m and s.
    EXPECT_EQ(TimeTools::ToTextFrontTwo(twoDaysFive), "2D 5H ");
    EXPECT_EQ(TimeTools::ToTextFrontTwo(0, 0, 1, 5), "1m 5s");
    // 3725 s is 1 h 2 min 5 s; the seconds fall outside the two leading units and are cut, not
    // rounded.
    EXPECT_EQ(TimeTools::ToTextFrontTwo(0, 0, 0, 3725), "1H 2m");
    // Hours are not carried into days.
    EXPECT_EQ(TimeTools::ToTextFrontTwo(0, 30, 0, 0), "30H 0m");
}

TEST(TimeToolsTest, ColonForms) {
    struct Case {
        std::string got, want;
    };
    // Overloads differ in what they drop. The clock form of MakeTimeText shows a bare 5 as "5s",
    // while ToTextColonHMSClearEmpty pads 7 to "07". With a day word, 93784 s = 86400 + 7384 gives
    // "1d 02:03:04"; the bracketed form has no day, so 90067 s shows just the 01:01:07 beyond it.
    // The int64_t and string_view casts pick the overload, so removing one may call another
    // function.
    const Case cases[] = {
        {TimeTools::MakeTimeText(0, 0, 75), "01:15"},
        {TimeTools::MakeTimeText(0, 0, 5), "5s"},
        {TimeTools::MakeTimeText(1, 0, 0), "01:00:00"},
        {TimeTools::MakeTimeText(0, 0, 3725), "01:02:05"},
        {TimeTools::ToTextColonHMS(0, 0, 3725), "01:02:05"},
        {TimeTools::ToTextColonHMS(100, 0, 0), "100:00:00"},
        {TimeTools::ToTextColonHMSClearEmpty(0, 0, 0), "0"},
        {TimeTools::ToTextColonHMSClearEmpty(0, 0, 7), "07"},
        {TimeTools::ToTextColonHMSClearEmpty(0, 1, 7), "01:07"},
        {TimeTools::ToTextColonWithDayUnit(0, "d", 0, 0, 61), "0d 00:01:01"},
        {TimeTools::ToTextColon(TimeSpan(1, 2, 3, 4, 0), "d"), "1d 02:03:04"},
        {TimeTools::ToTextColon(TimeSpan::FromSeconds(4), "d"), "4"},
        {TimeTools::ToTextColon(TimeSpan(), "d"), "0"},
        {TimeTools::ToTextColon(TimeSpan(0, 3, 4), "d"), "03:04"},
        {TimeTools::ToTextColon(TimeSpan(2, 3, 4), "d"), "02:03:04"},
        {TimeTools::ToText(int64_t(93784), std::string_view("d")), "1d 02:03:04"},
        {TimeTools::MakeTimeTextMin(0, 125), "02:05"},
        {TimeTools::MakeTimeText(3.25f), "3.25"},
        {TimeTools::MakeTimeText(12.5f), "12.50"},
        {TimeTools::ToText(DateTime(2024, 1, 1, 0, 0, 9)), "9s"},
        {TimeTools::ToText(DateTime(2024, 1, 1, 0, 5, 9)), "05:09"},
        {TimeTools::ToText(DateTime(2024, 1, 1, 13, 5, 9)), "13:05:09"},
        {TimeTools::ToText(TimeSpan(1, 0, 0, 7, 0)), "7s"},
        {TimeTools::ToText(int64_t(7)), "(07)"},
        {TimeTools::ToText(int64_t(67)), "(01:07)"},
        {TimeTools::ToText(int64_t(90067)), "(01:01:07)"},
    };
    // The index is printed because a row holds only the two texts and not the call that made them.
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
    }
}

TEST(TimeToolsTest, SecondsAndDates) {
    // Milliseconds are cut toward zero on both sides, so -1999 gives -1 and not -2. Results beyond
    // int32 stop at its end: 3'000'000'000'000 ms would be 3'000'000'000 s, above 2'147'483'647.
    EXPECT_EQ(TimeTools::ToSec(1'999), 1);
    EXPECT_EQ(TimeTools::ToSec(-1'999), -1);
    EXPECT_EQ(TimeTools::ToSec(3'000'000'000'000), 2'147'483'647);
    EXPECT_EQ(TimeTools::ToSec(2'147'483'647'000), 2'147'483'647);
    EXPECT_EQ(TimeTools::ToSec(2'147'483'646'999), 2'147'483'646);

    // The arguments are now, start and duration, and both ends count as inside: 100 to 150 is in,
    // 99 and 151 are out.
    EXPECT_TRUE(TimeTools::IsInTime(100, 100, 50));
    EXPECT_TRUE(TimeTools::IsInTime(150, 100, 50));
    EXPECT_FALSE(TimeTools::IsInTime(151, 100, 50));
    EXPECT_FALSE(TimeTools::IsInTime(99, 100, 50));

    // From a Wednesday: the week starts on the Sunday before, and a Sunday target lies in the next week.
    const DateTime wednesday(2024, 5, 1, 10, 0, 0, DateTimeKind::Local);
    // The week of Wednesday 2024-05-01 starts on Sunday 04-28. Sunday itself is not after
    // Wednesday, so seven days are added and 05-05 results; Friday is 04-28 plus five days, 05-03.
    EXPECT_EQ(TimeTools::GetNextWeek(wednesday, DayOfWeek::Sunday, 9, 0, 0), DateTime(2024, 5, 5, 9, 0, 0));
    // Compared on its own: the line above passes an expected value built without a kind, so it
    // does not show that the input's kind is carried over.
    EXPECT_EQ(TimeTools::GetNextWeek(wednesday, DayOfWeek::Sunday, 9, 0, 0).Kind(), DateTimeKind::Local);
    EXPECT_EQ(TimeTools::GetNextWeek(wednesday, DayOfWeek::Friday, 9, 0, 0), DateTime(2024, 5, 3, 9, 0, 0));
    // Only days count: a later hour on the same weekday still moves a week on.
    EXPECT_EQ(TimeTools::GetNextWeek(wednesday, DayOfWeek::Wednesday, 23, 0, 0), DateTime(2024, 5, 8, 23, 0, 0));
    // Across a year boundary: Thursday 2026-01-01 goes back to Sunday 2025-12-28.
    EXPECT_EQ(TimeTools::GetNextWeek(DateTime(2026, 1, 1), DayOfWeek::Saturday, 0, 0, 0), DateTime(2026, 1, 3));

    const int64_t wednesdayTs = ConvertJsTime::Convert(DateTime(2024, 5, 1, 10, 0, 0, DateTimeKind::Utc));
    const int64_t sundayNine = ConvertJsTime::Convert(DateTime(2024, 5, 5, 9, 0, 0, DateTimeKind::Utc));
    // The reset moment itself does not count yet; one millisecond later does. TimeBase::IsNextWeek
    // differs here, as it is already true at the moment, so the two cannot be swapped.
    EXPECT_FALSE(TimeTools::IsNextWeek(wednesdayTs, sundayNine, DayOfWeek::Sunday, 9));
    EXPECT_TRUE(TimeTools::IsNextWeek(wednesdayTs, sundayNine + 1, DayOfWeek::Sunday, 9));
    const int64_t thursdayNine = ConvertJsTime::Convert(DateTime(2024, 5, 2, 9, 0, 0, DateTimeKind::Utc));
    // The daily form follows the same strict rule: from Wednesday 10:00 the next 9 o'clock is
    // Thursday's, since Wednesday's has passed.
    EXPECT_FALSE(TimeTools::IsNextTime(wednesdayTs, thursdayNine, 9));
    EXPECT_TRUE(TimeTools::IsNextTime(wednesdayTs, thursdayNine + 1, 9));

    EXPECT_EQ(TimeTools::GetRemained(DateTime(2024, 1, 2), DateTime(2024, 1, 1)), TimeSpan::FromDays(1));
    // The two take their stamps in opposite order: the end comes first for the remaining time, the
    // start first for the elapsed time. Both calls here give 3000 ms, the second as a double.
    EXPECT_EQ(TimeTools::GetRemained(int64_t(5'000), int64_t(2'000)), 3'000);
    EXPECT_DOUBLE_EQ(TimeTools::GetElapsed(int64_t(2'000), int64_t(5'000)), 3'000.0);
    EXPECT_EQ(TimeTools::GetElapsed(DateTime(2024, 1, 1), DateTime(2024, 1, 2)), TimeSpan::FromDays(1));

    const auto parts = TimeTools::ToArray(DateTime(2024, 2, 29, 13, 14, 15));
    EXPECT_EQ(parts, (std::array<int32_t, 6>{2024, 2, 29, 13, 14, 15}));
    const DateTime made = TimeTools::CreateDateTime(parts, DateTimeKind::Local);
    EXPECT_EQ(made, DateTime(2024, 2, 29, 13, 14, 15));
    EXPECT_EQ(made.Kind(), DateTimeKind::Local);
    platform::LogCapture log;
    // 2023 has no 29 February. Such parts do not throw: the result is MinValue and one error is
    // logged, so the capture has to exist before the call.
    EXPECT_EQ(TimeTools::CreateDateTime({2023, 2, 29, 0, 0, 0}, DateTimeKind::Utc), DateTime::MinValue());
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
}

// Stamps from a broken save or a clock set far off never wrap a difference round to the other sign.
TEST(TimeToolsTest, StampDifferencesSaturate) {
    constexpr int64_t MAX = std::numeric_limits<int64_t>::max();
    constexpr int64_t MIN = std::numeric_limits<int64_t>::min();
    // MAX - (-1) would need one more than int64 holds, so the result stays at MAX. The next line
    // does the same at the lower end.
    EXPECT_EQ(TimeTools::GetRemained(MAX, -1), MAX);
    EXPECT_EQ(TimeTools::GetRemained(MIN, 1), MIN);
    EXPECT_EQ(TimeTools::GetRemained(5, 3), 2);
    EXPECT_EQ(TimeTools::GetElapsed(MIN, MAX), double(MAX));
    EXPECT_EQ(TimeTools::GetElapsed(MAX, MIN), double(MIN));
    // Start plus duration would overflow here, yet only 9 ms have passed, so the stamp is inside.
    // In the next line now lies before the start, and even the longest duration does not make it
    // count.
    EXPECT_TRUE(TimeTools::IsInTime(MAX - 1, MAX - 10, MAX));
    EXPECT_FALSE(TimeTools::IsInTime(5, 10, MAX));

    // An elapsed time past the int64 range reads as just over, -1, and the reverse as the longest
    // wait an int32 holds. The ordinary case below has 10'000 ms of a 100 s delay gone, leaving
    // 90.
    EXPECT_EQ(TimeBase::GetLeftSec(MAX, MIN, 100), -1);
    EXPECT_EQ(TimeBase::GetLeftSec(MIN, MAX, 100), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(TimeBase::GetLeftSec(10'000, 0, 100), 90);
    // Here the result is positive when the second stamp is the larger, the reverse of
    // TimeTools::GetRemained. Only signs are checked, because that is what callers lose when a
    // difference wraps.
    EXPECT_GT(TimeBase::GetRemainedSec(MIN, MAX), 0.0);
    EXPECT_LT(TimeBase::GetRemainedSec(MAX, MIN), 0.0);
    EXPECT_GT(TimeBase::GetElapsedSec(MIN, MAX), 0.0);
    EXPECT_LT(TimeBase::GetElapsedSec(MAX, MIN), 0.0);
}

TEST(TimeToolsTest, CarriesIntoAPartAtItsLargestStopThereInsteadOfWrapping) {
    // The minutes are already at their largest, so the minute carried from 60 s is lost rather
    // than wrapping to a negative number. 2147483647 min is then 35791394 h and 7 min.
    EXPECT_EQ(TimeTools::MakeTimeText(0, INT32_MAX, 60), "35791394:07:00");
    EXPECT_EQ(TimeTools::MakeTimeText(INT32_MAX, INT32_MAX, INT32_MAX), "2147483647:07:07");
    EXPECT_EQ(TimeTools::MakeTimeText(0, INT32_MAX, 60, "h", "m", "s"), "35791394h 7m");
    // 2147483647 h is 89478485 days and 7 h. The days cannot take that carry and stay at the
    // limit, while the 7 h left over are still shown.
    EXPECT_EQ(TimeTools::MakeTimeTextAll(INT32_MAX, INT32_MAX, 0, 0, "d", "h", "m", "s"), "2147483647d 7h");
}

TEST(TimeToolsTest, SecondTextsOfValuesBeyondTheIntRangeStopAtItsEnds) {
    // 2147483520 is the largest float below 2^31; INT32_MAX itself has no exact float. NaN has no
    // end to stop at and reads as zero.
    EXPECT_EQ(TimeTools::MakeTimeText(std::numeric_limits<float>::infinity()), "2147483520.00");
    EXPECT_EQ(TimeTools::MakeTimeText(-1e30f), "-2147483520.00");
    EXPECT_EQ(TimeTools::MakeTimeText(std::numeric_limits<float>::quiet_NaN()), "0.00");
}
