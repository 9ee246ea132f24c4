// Date-time and span arithmetic on stamps as a save or a server may hand them over: any ticks, any milliseconds,
// any component values. Everything saturates or stops at the calendar's ends; nothing overflows.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "Tessary/Serialize/SerializeDateTime.h"
#include "core/time/ConvertJsTime.h"
#include "core/time/TimeBase.h"
#include "core/time/TimeTools.h"
#include "fuzz/support/FuzzInput.h"
#include "platform/engine/Debug.h"
#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

using platform::DateTime;
using platform::TimeSpan;

namespace {

// Aborts in every build type, so a broken rule ends the run as a crash the fuzzer keeps.
void Check(bool ok) {
    if (!ok) std::abort();
}

// ToString is called for its own sake, to show that a date within the limits can be printed.
void CheckOnCalendar(const DateTime& d) {
    Check(d.Ticks() >= 0 && d.Ticks() <= DateTime::MaxTicks);
    Check(d.Year() >= 1 && d.Year() <= 9999);
    d.ToString();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (platform::Debug::SetSink([](const platform::LogLine&) {}), true);
    (void)quiet;
    FuzzInput in(data, size);
    // Each value is read in its own statement, which fixes the order, so the same bytes give the
    // same values on replay.
    const auto a = in.Take<int64_t>();
    const auto b = in.Take<int64_t>();
    const auto c = in.Take<int32_t>();
    const auto d = in.Take<int32_t>();
    const auto e = in.Take<int32_t>();
    const auto f = in.Take<int32_t>();
    const auto g = in.Take<int32_t>();
    // Any bit pattern can arrive here, including NaN and the infinities.
    const auto real = in.Take<double>();

    const DateTime date(a);
    const TimeSpan span(b);
    // The raw ticks in a may be negative or past MaxTicks, so this demands that the constructor
    // itself brings them into range.
    CheckOnCalendar(date);
    // Each of these must land between year 1 and year 9999, however far the operand would carry
    // it.
    for (const DateTime& r : {date + span, date - span, date.AddTicks(b), date.AddMilliseconds(real),
                              date.AddSeconds(real), date.AddMinutes(real), date.AddHours(real), date.AddDays(real),
                              date.Date(), date + Tessary::SerializeDateTime(b), ConvertJsTime::Convert(a),
                              date.ToUniversalTime(), date.ToLocalTime()}) {
        CheckOnCalendar(r);
    }

    const TimeSpan parts(c, d, e, f, g);
    const TimeSpan shortParts(c, d, e);
    // Spans have no calendar limits to check, so it is enough that every accessor and text form
    // returns. The negation includes the lowest int64_t, which has no positive counterpart.
    for (const TimeSpan& s : {parts, shortParts, span + parts, span - parts, -span, TimeSpan::FromMilliseconds(a),
                              TimeSpan::FromSeconds(a), TimeSpan::FromMinutes(a), TimeSpan::FromHours(a),
                              TimeSpan::FromDays(a), TimeSpan::FromSecondsDouble(real), date - DateTime(b)}) {
        s.Days();
        s.Hours();
        s.Milliseconds();
        s.TotalDays();
        s.RoundedMilliseconds();
        TimeTools::ToText(s);
        TimeTools::ToTextFrontTwo(s);
    }
    // Parts that are all zero or more must not wrap to a negative span, even with all five at
    // 2147483647. One negative part is enough to make either sign acceptable.
    Check(parts.Ticks() >= 0 || c < 0 || d < 0 || e < 0 || f < 0 || g < 0);

    // The game's stamp helpers: 64-bit milliseconds of any value.
    TimeTools::GetRemained(a, b);
    // Results are ignored from here on; differences such as the lowest stamp against the highest
    // only have to be computed without overflow.
    TimeTools::GetElapsed(a, b);
    TimeTools::IsInTime(a, b, static_cast<int64_t>(c));
    TimeTools::ToSec(a);
    TimeTools::SecToMillis(real);
    TimeTools::ToText(a);
    TimeTools::ToText(a, "d");
    TimeBase::GetLeftSec(a, b, c);
    TimeBase::GetRemainedSec(a, b);
    TimeBase::GetElapsedSec(a, b);
    TimeBase::GetElapsedDay(a, b);
    ConvertJsTime::Convert(date);
    // Read last, so the values taken above keep their places in the input.
    TimeTools::MakeTimeText(in.Take<float>());
    return 0;
}
