/*
 * Both directions meet at unixEpoch: stamp 86400000 becomes 1970-01-02 00:00 of universal kind,
 * and converting that back subtracts the same epoch to give 86400000 again.
 */
#include "core/time/ConvertJsTime.h"

using platform::DateTime;
using platform::DateTimeKind;
using platform::TimeSpan;

int64_t ConvertJsTime::Convert(const DateTime& from) {
    return (from.ToUniversalTime() - unixEpoch).RoundedMilliseconds();
}

int64_t ConvertJsTime::Convert(TimeSpan tspan) { return tspan.RoundedMilliseconds(); }

DateTime ConvertJsTime::Convert(int64_t from) {
    return DateTime::SpecifyKind(unixEpoch.Add(TimeSpan::FromMilliseconds(from)), DateTimeKind::Utc);
}

DateTime ConvertJsTime::ToLocalTime(int64_t jsTime) { return ToDateTime(jsTime).ToLocalTime(); }
