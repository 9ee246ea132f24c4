/*
 * Fetches remote configuration entries as text and converts them for the typed read in the header.
 * Text that is absent, empty or not wholly a number reads as 0, so a caller cannot tell it from a
 * real 0.
 */
#include "flow/FirebaseManager.h"

#include <charconv>
#include <cstdlib>

#include "Tessary/Log/LogEx.h"
#include "platform/sdk/AnalyticsService.h"

std::optional<std::string> FirebaseManager::GetRemoteConfigText(const std::string& key) {
    return platform::AnalyticsService::GetRemoteConfigValue(key);
}

// The service's own reading: "true" or "1" (any case) is true, everything else false.
bool FirebaseManager::ReadBool(const std::optional<std::string>& text) {
    if (!text) return false;
    std::string lower;
    // Only A to Z are lowered, by hand, so the result does not depend on the locale.
    for (const char c : *text) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return lower == "true" || lower == "1";
}

int64_t FirebaseManager::ReadWhole(const std::optional<std::string>& text) {
    if (!text || text->empty()) return 0;
    int64_t value = 0;
    const char* first = text->data();
    const char* last = first + text->size();
    const auto [end, ec] = std::from_chars(first, last, value);
    // The whole text must be used up: "42" gives 42, while "3.7" stops at the point and goes on to
    // ReadReal, giving 3.
    if (ec == std::errc() && end == last) return value;
    // A real number's whole part, as the service converts it.
    const double real = ReadReal(text);
    // The bounds keep the cast within 64 bits; "1e19" gives 0, and so does a NaN, which fails both
    // comparisons.
    return real >= -9.2e18 && real <= 9.2e18 ? static_cast<int64_t>(real) : 0;
}

double FirebaseManager::ReadReal(const std::optional<std::string>& text) {
    if (!text || text->empty()) return 0.0;
    double value = 0.0;
    const char* first = text->data();
    const char* last = first + text->size();
    const auto [end, ec] = std::from_chars(first, last, value);
    return ec == std::errc() && end == last ? value : 0.0;
}

void FirebaseManager::WarnUnreadRecord(const std::string& key) {
    LogEx::W(Log::GD, "the remote configuration entry {0} does not read as its record; it is left out", key);
}
