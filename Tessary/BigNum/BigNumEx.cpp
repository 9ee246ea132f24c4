/*
 * Turns amounts into short display and log texts, with a few numeric tests beside them. The label
 * helpers truncate their own copy and hand it to a text format, either looked up by language key
 * or fixed in the code. The hour label and the digit count go through 32-bit integers and test the
 * range before casting, because an out-of-range cast is undefined.
 */
#include "Tessary/BigNum/BigNumEx.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "Tessary/Text/FormatError.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "platform/engine/Debug.h"

namespace Tessary {

std::string BigNumEx::FormatTruncated(std::string_view key, BigNum val) {
    // Truncate changes this by-value copy in place, so its return value can be dropped.
    val.Truncate();
    const std::string format = StringEx::ToLang(key);
    try {
        return StringFormat::Format(format, val);
    } catch (const FormatError& e) {
        // An authored text that is not a usable format shows as it stands.
        platform::Debug::LogError(StringFormat::Format("{0} text {1} is not a usable format \"{2}\": {3}",
                                                       BigNum::LOG_PREFIX, key, format, e.what()));
        return format;
    }
}

std::string BigNumEx::ToX(BigNum val) { return FormatTruncated("Lo_UI_Multiple", val); }

std::string BigNumEx::ToPlus(BigNum val) { return FormatTruncated("Lo_UI_Plus", val); }

std::string BigNumEx::ToPercent(BigNum val) {
    val.Truncate();
    return StringFormat::Format("{0}%", val);
}

std::string BigNumEx::SecToHour(BigNum val) {
    const auto seconds = static_cast<float>(val);
    // Whole seconds towards zero; not-a-number counts as 0 and the int range saturates.
    int32_t whole = 0;
    if (std::isnan(seconds))
        whole = 0;
    else if (seconds <= -2147483648.0f)
        whole = std::numeric_limits<int32_t>::min();
    else if (seconds >= 2147483648.0f)
        whole = std::numeric_limits<int32_t>::max();
    else
        whole = static_cast<int32_t>(seconds);
    // Integer division drops the part hour: 5400 seconds give 1, and a saturated 2147483647 gives
    // 596523.
    return StringFormat::Format("{0}{1}", StringEx::ToPlus(whole / 3600), StringEx::ToLang("Lo_Time_Hour"));
}

bool BigNumEx::Approximately(double value1, double value2, double delta) { return delta >= std::fabs(value1 - value2); }

// Units must match first, so 999.999999 (unit 0) and 1000 (mantissa 1, unit 1) count as different.
bool BigNumEx::Approximately(BigNum m1, BigNum m2) { return m1.u() == m2.u() && std::fabs(m1.v() - m2.v()) <= 0.00001; }

int BigNumEx::GetDigitCount(double value) {
    // The same count as the digits of a mantissa: log10 of 0 counts from the smallest integer, not-a-number as 0.
    const double exponent = std::trunc(std::log10(value));
    int32_t whole = 0;
    if (std::isnan(exponent))
        whole = 0;
    else if (exponent <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        whole = std::numeric_limits<int32_t>::min();
    else if (exponent >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        whole = std::numeric_limits<int32_t>::max();
    else
        whole = static_cast<int32_t>(exponent);
    // The unsigned addition lets the largest integer wrap instead of overflowing. For 1234, log10
    // is about 3.09, so the count is 3 + 1 = 4.
    return static_cast<int32_t>(static_cast<uint32_t>(whole) + 1u);
}

bool BigNumEx::HasDecimal(double value) { return value != std::trunc(value); }

std::string BigNumEx::ToLogStr(BigNum num) { return StringFormat::Format("{0:0.##}_{1}", num.v(), 3u * num.u()); }

// The mantissa may reach just below 1000, so the exponent moves in threes: 45600 gives 45.6e+3,
// not 4.56e+4.
std::string BigNumEx::ToExponential(BigNum num) { return StringFormat::Format("{0:0.##}e+{1}", num.v(), 3u * num.u()); }

}  // namespace Tessary
