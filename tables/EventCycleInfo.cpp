/*
 * Places a moment in a repeating cycle of event slots and works out when slots open. Slot number
 * and cycle count come from the whole seconds since the base time, as the remainder and the
 * quotient by the total term; the opening times add slot terms back onto the base. Times are in
 * milliseconds and terms in seconds, hence the factors of 1000. ToBaseTs produces the base time by
 * parsing a written date. The single terms must add up to the total term for the results to agree.
 */
#include "tables/EventCycleInfo.h"

#include <cctype>
#include <charconv>

#include "Tessary/Log/LogEx.h"
#include "core/time/StampMath.h"
#include "core/time/TimeMan.h"
#include "core/time/TimeTools.h"
#include "platform/time/DateTime.h"
#include "tables/TableWorldInfoData.h"
#include "tables/WorldInfo.h"

namespace Tables {

namespace {

constexpr int64_t BASE_SHIFT_MS = 9 * 3'600'000LL;

// The total cycle term, or 0 after logging when the table gives none (no event rows): the schedule then stays at
// the first slot of cycle 0 instead of dividing by zero.
int64_t TotalTerm() {
    const int64_t total = WorldInfo::GetTotalCycleTerm();
    if (total <= 0) LogEx::E(Log::Table, "The event cycle has no length: no event rows in the world-info table");
    return total;
}

}  // namespace

int64_t EventCycleInfo::ElapsedSec(int64_t nowTs, int64_t baseTs) {
    if (nowTs < baseTs) return 0;
    return TimeTools::ToSec(StampMath::Sub(nowTs, baseTs));
}

int64_t EventCycleInfo::SlotTerm(int eventNo) {
    const auto* row = WorldInfo::Get(eventNo);
    return row != nullptr ? static_cast<int64_t>(row->openTerm()) + row->closeTerm() : 0;
}

EventCycleInfo EventCycleInfo::New(int64_t nowTs, int64_t baseTs) {
    return EventCycleInfo{GetEventNo(nowTs, baseTs), GetCycleNo(nowTs, baseTs)};
}

int EventCycleInfo::GetEventNo(int64_t nowTs, int64_t baseTs) {
    if (nowTs < baseTs) return 1;
    const int64_t total = TotalTerm();
    if (total <= 0) return 1;
    int64_t r = ElapsedSec(nowTs, baseTs) % total;
    const auto& terms = WorldInfo::GetCycleTerms();
    for (std::size_t k = 0; k < terms.size(); ++k) {
        // With terms 100 and 50, a remainder of 100 becomes 0 and stays in slot 1, while 101
        // leaves 1 and goes on to slot 2. A remainder of 150 cannot occur: that second is already
        // 0 of the next cycle, in slot 1.
        r -= terms[k];
        if (r < 1) return static_cast<int>(k) + 1;
    }
    return 0;
}

int EventCycleInfo::GetCycleNo(int64_t nowTs, int64_t baseTs) {
    if (nowTs < baseTs) return 0;
    const int64_t total = TotalTerm();
    if (total <= 0) return 0;
    return static_cast<int>(ElapsedSec(nowTs, baseTs) / total);
}

int64_t EventCycleInfo::GetLastOpenTs(int64_t nowTs, int64_t baseTs) {
    const int k = GetEventNo(nowTs, baseTs);
    const int64_t c = GetCycleNo(nowTs, baseTs);
    int64_t sum = 0;
    for (int e = 1; e < k; ++e) sum += SlotTerm(e);
    // With terms 100 and 50 and 420 seconds elapsed, c is 2 and k is 2: 2 * 150 + 100 puts the
    // opening 400 seconds after the base.
    return baseTs + (c * WorldInfo::GetTotalCycleTerm() + sum) * 1000;
}

int64_t EventCycleInfo::GetNextOpenTs(int64_t nowTs, int64_t baseTs) {
    const int k = GetEventNo(nowTs, baseTs);
    const int64_t c = GetCycleNo(nowTs, baseTs);
    const int64_t total = WorldInfo::GetTotalCycleTerm();
    // The last slot is followed by the start of the next cycle, so with a total of 150 and c at 2
    // the answer is 450 seconds after the base.
    if (k + 1 > WorldInfo::GetEventCount()) return baseTs + (c + 1) * total * 1000;
    int64_t sum = 0;
    for (int e = 1; e <= k; ++e) sum += SlotTerm(e);
    return baseTs + (c * total + sum) * 1000;
}

int64_t EventCycleInfo::GetNextOpenTs(int64_t nowTs, int64_t baseTs, int nextCount) {
    int64_t t = GetLastOpenTs(nowTs, baseTs);
    int cur = GetEventNo(nowTs, baseTs);
    const int count = WorldInfo::GetEventCount();
    if (count <= 0) return t;
    // Whole cycles are added in one step so that the loop runs fewer than count times: with 3
    // events and nextCount 7, two cycles and one slot.
    const int wholeCycles = nextCount / count;
    t += static_cast<int64_t>(wholeCycles) * WorldInfo::GetTotalCycleTerm() * 1000;
    for (int step = 0; step < nextCount - wholeCycles * count; ++step) {
        // The term of the current slot leads to the next opening, so it must be added before cur
        // moves on.
        t += SlotTerm(cur) * 1000;
        cur = GetNextEventNo(cur);
    }
    return t;
}

int EventCycleInfo::GetNextEventNo(int curNo) {
    const int count = WorldInfo::GetEventCount();
    // Event numbers start at 1: with 3 events, 1 gives 2 and 3 wraps to 1.
    return count > 0 ? (curNo % count) + 1 : 1;
}

int EventCycleInfo::GetNextEventNo(int cur, int max) { return cur + 1 > max ? 1 : cur + 1; }

namespace {

// A run of digits at pos; advances pos past them.
bool ReadNumber(std::string_view text, std::size_t& pos, int minDigits, int maxDigits, int& value) {
    const std::size_t start = pos;
    while (pos < text.size() && pos - start < static_cast<std::size_t>(maxDigits) &&
           std::isdigit(static_cast<unsigned char>(text[pos])))
        ++pos;
    if (pos - start < static_cast<std::size_t>(minDigits)) return false;
    // Callers allow at most 7 digits, which fit an int, so the conversion cannot overflow.
    std::from_chars(text.data() + start, text.data() + pos, value);
    return true;
}

// Moves pos only on a match, so callers can try one character after another at the same place.
bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

struct ParsedTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
    std::optional<int> offsetMinutes;  // set when the text names its zone
};

std::optional<ParsedTime> ParseDateTime(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    ParsedTime t;
    std::size_t pos = 0;
    int first = 0;
    if (!ReadNumber(text, pos, 1, 4, first)) return std::nullopt;
    // pos started at 0, so 4 means four digits were read; that tells a leading year from a leading
    // month.
    if (pos == 4 && (Expect(text, pos, '-') || Expect(text, pos, '/'))) {
        // year first: yyyy-MM-dd or yyyy/MM/dd
        const char sep = text[pos - 1];
        t.year = first;
        if (!ReadNumber(text, pos, 1, 2, t.month) || !Expect(text, pos, sep) || !ReadNumber(text, pos, 1, 2, t.day))
            return std::nullopt;
    } else if (Expect(text, pos, '/')) {
        // the invariant culture's month first: MM/dd/yyyy
        t.month = first;
        if (!ReadNumber(text, pos, 1, 2, t.day) || !Expect(text, pos, '/') || !ReadNumber(text, pos, 4, 4, t.year))
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (pos < text.size() && (text[pos] == 'T' || text[pos] == ' ')) {
        ++pos;
        while (pos < text.size() && text[pos] == ' ') ++pos;
        if (!ReadNumber(text, pos, 1, 2, t.hour) || !Expect(text, pos, ':') || !ReadNumber(text, pos, 2, 2, t.minute))
            return std::nullopt;
        if (Expect(text, pos, ':')) {
            if (!ReadNumber(text, pos, 2, 2, t.second)) return std::nullopt;
            if (Expect(text, pos, '.')) {
                const std::size_t start = pos;
                int fraction = 0;
                if (!ReadNumber(text, pos, 1, 7, fraction)) return std::nullopt;
                // Scales the fraction to milliseconds: 5 becomes 500, and 1234567 is cut to 123.
                // Leading zeros count as digits, so 05 gives 50.
                std::size_t digits = pos - start;
                while (digits < 3) fraction *= 10, ++digits;
                while (digits > 3) fraction /= 10, --digits;
                t.millisecond = fraction;
            }
        }
    }
    if (pos < text.size() && text[pos] == 'Z') {
        ++pos;
        t.offsetMinutes = 0;
    } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        const int sign = text[pos] == '-' ? -1 : 1;
        ++pos;
        int hours = 0, minutes = 0;
        if (!ReadNumber(text, pos, 2, 2, hours)) return std::nullopt;
        Expect(text, pos, ':');
        ReadNumber(text, pos, 2, 2, minutes);
        // The forms +09, +0900 and +09:00 all give 540, and -03:30 gives -210 because the sign
        // covers the minutes too.
        t.offsetMinutes = sign * (hours * 60 + minutes);
    }
    if (pos != text.size()) return std::nullopt;
    if (!platform::DateTime::IsValid(t.year, t.month, t.day, t.hour, t.minute, t.second, t.millisecond))
        return std::nullopt;
    return t;
}

}  // namespace

std::optional<int64_t> EventCycleInfo::ToBaseTs(std::string_view text) {
    const auto parsed = ParseDateTime(text);
    if (!parsed) return std::nullopt;
    const platform::DateTime fields(parsed->year, parsed->month, parsed->day, parsed->hour, parsed->minute,
                                    parsed->second, parsed->millisecond, platform::DateTimeKind::Utc);
    // The written fields as if they were the game clock's own wall-clock fields.
    int64_t ts = (fields.Ticks() - platform::DateTime::UnixEpochTicks) / 10'000;
    if (parsed->offsetMinutes) ts += TimeMan::offsetJs() - static_cast<int64_t>(*parsed->offsetMinutes) * 60'000;
    // Without a zone, 2024-01-01 00:00:00 gives 1704067200000 + 32400000 = 1704099600000. With
    // +09:00 the zone takes off the same nine hours that are added here, leaving the written
    // fields plus offsetJs.
    return ts + BASE_SHIFT_MS;
}

}  // namespace Tables
