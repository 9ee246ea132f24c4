/*
 * Finds a locale by its region's currency and formats amounts for it, using ICU's C API.
 * ForCurrency scans ICU's available locales and keeps the matching locale name, which
 * FormatCurrency later uses to open a formatter for each call. ICU failures come back as an empty
 * optional or an empty string, not as exceptions.
 */
#include "platform/globalization/CultureInfo.h"

#include <cctype>

#include <unicode/ucurr.h>
#include <unicode/uloc.h>
#include <unicode/unum.h>
#include <unicode/ustring.h>

namespace platform {

namespace {

bool SameCode(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// The currency of the locale's region; empty when the region has none.
std::string RegionCurrency(const char* locale) {
    UErrorCode status = U_ZERO_ERROR;
    UChar code[8] = {};
    const int32_t length = ucurr_forLocale(locale, code, 8, &status);
    // A length of 8 or more would not leave room for the terminator in the buffer, so it counts as
    // no currency.
    if (U_FAILURE(status) || length <= 0 || length >= 8) return {};
    std::string out;
    // Currency codes are plain ASCII letters, so narrowing each UTF-16 unit to a char loses
    // nothing.
    for (int32_t i = 0; i < length; ++i) out.push_back(static_cast<char>(code[i]));
    return out;
}

}  // namespace

std::optional<CultureInfo> CultureInfo::ForCurrency(std::string_view isoCurrencyCode) {
    if (isoCurrencyCode.empty()) return std::nullopt;
    const int32_t count = uloc_countAvailable();
    for (int32_t i = 0; i < count; ++i) {
        const char* locale = uloc_getAvailable(i);
        if (locale == nullptr || *locale == '\0') continue;
        char country[ULOC_COUNTRY_CAPACITY] = {};
        UErrorCode status = U_ZERO_ERROR;
        const int32_t length = uloc_getCountry(locale, country, ULOC_COUNTRY_CAPACITY, &status);
        if (U_FAILURE(status) || length <= 0) continue;  // a neutral culture: a language without a region
        const std::string currency = RegionCurrency(locale);
        // The first match wins, so for a currency shared by several regions ICU's order decides
        // the culture. The code stored is ICU's spelling, not the caller's: "krw" yields "KRW".
        if (!currency.empty() && SameCode(currency, isoCurrencyCode)) return CultureInfo(locale, currency);
    }
    return std::nullopt;
}

std::string CultureInfo::FormatCurrency(double amount) const {
    UErrorCode status = U_ZERO_ERROR;
    UNumberFormat* format = unum_open(UNUM_CURRENCY, nullptr, 0, name_.c_str(), nullptr, &status);
    if (U_FAILURE(status) || format == nullptr) return {};
    UChar text[128] = {};
    const int32_t length = unum_formatDouble(format, amount, text, 128, nullptr, &status);
    // Closed before the status is tested, so a failed format does not leak the formatter.
    unum_close(format);
    if (U_FAILURE(status) || length <= 0) return {};
    // 128 UTF-16 units take at most 384 bytes in UTF-8, so the converted text fits.
    char utf8[512] = {};
    int32_t written = 0;
    u_strToUTF8(utf8, sizeof utf8, &written, text, length, &status);
    if (U_FAILURE(status)) return {};
    return std::string(utf8, static_cast<size_t>(written));
}

}  // namespace platform
