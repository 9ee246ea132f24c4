/*
 * Measures to and from one fixed epoch, so stamp 1000 and 1970-01-01 00:00:01 convert into each
 * other.
 */
#include "core/time/JavaTimeConverter.h"

using platform::DateTime;
using platform::TimeSpan;

int64_t JavaTimeConverter::Convert(const DateTime& from) { return (from - dateTime19700101).RoundedMilliseconds(); }

DateTime JavaTimeConverter::Convert(int64_t from) { return dateTime19700101.Add(TimeSpan::FromMilliseconds(from)); }
