#include "platform/time/SystemWallClock.h"

#include <ctime>

namespace platform {

namespace {

int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) {
        --q;
    }
    return q;
}

}  // namespace

SystemWallClock::SystemWallClock() { tzset(); }

DateTime SystemWallClock::UtcNow() const {
    // Read as seconds and nanoseconds: the system clock's own 64-bit nanosecond count wraps after the year 2262.
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return FromUnixTime(now.tv_sec, now.tv_nsec);
}

DateTime SystemWallClock::FromUnixTime(int64_t seconds, int64_t nanoseconds) {
    constexpr int64_t firstSecond = -DateTime::UnixEpochTicks / TimeSpan::TicksPerSecond;
    constexpr int64_t lastSecond = (DateTime::MaxTicks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
    if (seconds < firstSecond) return DateTime(0, DateTimeKind::Utc);
    if (seconds > lastSecond) return DateTime(DateTime::MaxTicks, DateTimeKind::Utc);
    const int64_t ticks = DateTime::UnixEpochTicks + seconds * TimeSpan::TicksPerSecond + nanoseconds / 100;
    return DateTime(ticks, DateTimeKind::Utc);  // the constructor keeps a last fraction inside the calendar
}

TimeSpan SystemWallClock::UtcOffsetAt(const DateTime& utc) const {
    const time_t seconds = time_t(FloorDiv(utc.Ticks() - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond));
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        return TimeSpan();  // outside what the zone rules cover: read it as universal time
    }
    return TimeSpan::FromSeconds(local.tm_gmtoff);
}

TimeSpan SystemWallClock::UtcOffsetOfLocal(const DateTime& local) const {
    std::tm fields{};
    fields.tm_year = local.Year() - 1900;
    fields.tm_mon = local.Month() - 1;
    fields.tm_mday = local.Day();
    fields.tm_hour = local.Hour();
    fields.tm_min = local.Minute();
    fields.tm_sec = local.Second();
    fields.tm_isdst = -1;  // let the zone rules decide whether daylight saving time was in force
    // mktime fills tm_gmtoff; where it cannot, the field stays 0 and the time reads as universal.
    (void)mktime(&fields);
    return TimeSpan::FromSeconds(fields.tm_gmtoff);
}

}  // namespace platform
