// The textual side of BigNum: unit letters, parsing from table texts and the display texts.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "Tessary/BigNum/BigNum.h"
#include "Tessary/BigNum/BigNumEx.h"
#include "Tessary/BigNum/BigNumSetting.h"
#include "Tessary/Text/NumberFormat.h"

namespace Tessary {
namespace {

void AppendUtf8(std::string& out, char16_t letter) {
    if (letter < 0x80) {
        out.push_back(static_cast<char>(letter));
    } else if (letter < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (letter >> 6)));
        out.push_back(static_cast<char>(0x80 | (letter & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (letter >> 12)));
        out.push_back(static_cast<char>(0x80 | ((letter >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (letter & 0x3F)));
    }
}

// The next character of a UTF-8 text as a 16-bit character; a byte that starts no valid character gives 0xFFFF,
// which no letter set holds.
char16_t NextCharacter(std::string_view text, size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    const int length = (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 0;
    if (length == 0 || i + length - 1 > text.size()) return 0xFFFF;
    char32_t code = lead & (length == 2 ? 0x1F : 0x0F);
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return 0xFFFF;
        code = (code << 6) | (next & 0x3F);
        ++i;
    }
    return static_cast<char16_t>(code);
}

// The longest unit text a one-letter setting writes: such a setting spells a unit as that many letters, which
// for the largest units would run to gigabytes.
constexpr uint32_t MAX_REPEATED_LETTERS = 64;
// The longest whole-number text ToStringFull writes; past it the value is written with its unit letters.
constexpr uint64_t MAX_FULL_DIGITS = 4096;

// Bijective base-N numeration: 1 is the first letter, N the last, N+1 the first letter twice.
void AppendUnitLetters(std::string& out, uint32_t unit, const std::u16string& words) {
    const uint32_t base = static_cast<uint32_t>(words.size());
    if (unit == 0 || base == 0) return;
    if (base == 1) {
        if (unit > MAX_REPEATED_LETTERS) {
            BigNum::LogW(" a unit of {0} letters is written as {1}", unit, MAX_REPEATED_LETTERS);
            unit = MAX_REPEATED_LETTERS;
        }
        for (uint32_t i = 0; i < unit; ++i) AppendUtf8(out, words[0]);
        return;
    }
    char16_t digits[32];
    int count = 0;
    for (uint32_t n = unit; n > 0; n = (n - 1) / base) digits[count++] = words[(n - 1) % base];
    while (count > 0) AppendUtf8(out, digits[--count]);
}

uint32_t FloatToUInt32(float value) {
    if (!(value > 0.0f)) return 0;
    if (value >= 4294967296.0f) return std::numeric_limits<uint32_t>::max();
    return static_cast<uint32_t>(value);
}

// The whole part of the full-number path; an infinite value gives the smallest 64-bit integer, as the
// platform's conversion does.
int64_t FloatToInt64(float value) {
    if (std::isinf(value)) return std::numeric_limits<int64_t>::min();
    if (std::isnan(value)) return 0;
    if (value >= 9223372036854775807.0f) return std::numeric_limits<int64_t>::max();
    if (value <= -9223372036854775808.0f) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

// The general text of a mantissa: 15 significant digits, trailing zeros dropped, "." as the point. Tiny values
// are written out in full ("0.000015") rather than in exponent form, which the cut texts would otherwise turn
// into a wrong number ("1.5E-05" cut to two decimals reads "1.5").
void AppendGeneral(std::string& out, double value) {
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
        return;
    }
    if (value == 0.0) {
        out += '0';
        return;
    }
    char text[40];
    const auto written = std::to_chars(text, text + sizeof(text), value, std::chars_format::general, 15);
    const std::string_view general(text, static_cast<size_t>(written.ptr - text));
    const size_t mark = general.find('e');
    if (mark == std::string_view::npos) {
        out += general;
        return;
    }
    int exponent = 0;
    const char* exponentText = text + mark + 1;
    if (*exponentText == '+') ++exponentText;
    std::from_chars(exponentText, written.ptr, exponent);
    if (exponent >= 0) {
        out += general.substr(0, mark);
        out += 'E';
        out += general.substr(mark + 1);
        return;
    }
    size_t i = 0;
    if (general[0] == '-') {
        out += '-';
        i = 1;
    }
    out += "0.";
    out.append(static_cast<size_t>(-exponent - 1), '0');
    for (; i < mark; ++i) {
        if (general[i] != '.') out += general[i];
    }
}

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

std::string& BigNum::Buffer() {
    static std::string buffer = [] {
        std::string text;
        text.reserve(1024);
        return text;
    }();
    return buffer;
}

BigNum::BigNum(double value, std::string_view unitStr) : BigNum(value, ParseUnit(unitStr)) {}

BigNum::BigNum(std::string_view bigNumStr) : BigNum(FromString(bigNumStr)) {}

std::string BigNum::GetUnitStr() const { return GetUnitStr(u()); }

std::string BigNum::GetUnitStr(uint32_t unit) {
    std::string& text = Buffer();
    text.clear();
    AppendUnitLetters(text, unit, BigNumSetting::Current().words);
    return text;
}

uint32_t BigNum::ParseUnit(std::string_view unitStr) {
    const BigNumSetting& setting = BigNumSetting::Current();
    std::u16string letters;
    for (size_t i = 0; i < unitStr.size();) letters.push_back(NextCharacter(unitStr, i));
    const auto base = static_cast<float>(setting.words.size());
    const auto length = static_cast<int>(letters.size());
    uint64_t sum = 0;
    for (int i = 0; i < length; ++i) {
        const int index = setting.GetIndex(letters[static_cast<size_t>(i)]);
        if (index < 0) return 0;
        // The place values are single-precision powers, as the tables were authored against.
        const uint32_t place = FloatToUInt32(::powf(base, static_cast<float>(length - 1 - i)));
        sum += static_cast<uint64_t>(index + 1) * place;
        // Letters past the largest unit stop there rather than wrapping to a small unit. The rest of the text is
        // still checked, so a bad letter later on reads as unit 0 as before.
        if (sum > MAX_UNIT) sum = uint64_t(MAX_UNIT) + 1;
    }
    if (sum > MAX_UNIT) {
        LogW(" the unit \"{0}\" is past the largest unit; read as the largest", unitStr);
        return MAX_UNIT;
    }
    return static_cast<uint32_t>(sum);
}

double BigNum::ParseValue(std::string_view valueStr) {
    // An optional sign, digits with "," between groups, a point with decimals and an exponent, surrounded by
    // white space; anything else (the names of infinity and not-a-number included) is not a number.
    size_t begin = 0;
    size_t end = valueStr.size();
    while (begin < end && IsWhite(valueStr[begin])) ++begin;
    while (end > begin && IsWhite(valueStr[end - 1])) --end;
    std::string clean;
    size_t i = begin;
    if (i < end && (valueStr[i] == '+' || valueStr[i] == '-')) {
        if (valueStr[i] == '-') clean += '-';
        ++i;
    }
    int digits = 0;
    for (; i < end && (std::isdigit(static_cast<unsigned char>(valueStr[i])) || valueStr[i] == ','); ++i) {
        if (valueStr[i] != ',') {
            clean += valueStr[i];
            ++digits;
        }
    }
    if (i < end && valueStr[i] == '.') {
        clean += valueStr[i++];
        for (; i < end && std::isdigit(static_cast<unsigned char>(valueStr[i])); ++i) {
            clean += valueStr[i];
            ++digits;
        }
    }
    if (digits == 0) return 0.0;
    if (i < end && (valueStr[i] == 'e' || valueStr[i] == 'E')) {
        clean += 'e';
        ++i;
        if (i < end && (valueStr[i] == '+' || valueStr[i] == '-')) clean += valueStr[i++];
        int exponentDigits = 0;
        for (; i < end && std::isdigit(static_cast<unsigned char>(valueStr[i])); ++i, ++exponentDigits)
            clean += valueStr[i];
        if (exponentDigits == 0) return 0.0;
    }
    if (i != end) return 0.0;
    double value = 0.0;
    const auto parsed = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    if (parsed.ec != std::errc() || !std::isfinite(value)) return 0.0;
    return value;
}

BigNum BigNum::FromString(std::string_view bigNumStr) {
    if (bigNumStr.empty()) return BigNum();
    const auto letter =
        std::find_if(bigNumStr.begin(), bigNumStr.end(), [](char c) { return static_cast<unsigned char>(c) > '9'; });
    const auto split = static_cast<size_t>(letter - bigNumStr.begin());
    return FromString(bigNumStr.substr(0, split), bigNumStr.substr(split));
}

BigNum BigNum::FromString(std::string_view valueStr, std::string_view unitStr) {
    return BigNum(Raw{}, ParseValue(valueStr), ParseUnit(unitStr));
}

std::string BigNum::CutText(uint32_t unit, double value, int point, bool showUnit) {
    std::string& text = Buffer();
    text.clear();
    AppendGeneral(text, value);
    const size_t dot = text.find('.');
    if (dot != std::string::npos) {
        // Cut, never rounded.
        const size_t end = point > 0 ? dot + static_cast<size_t>(point) + 1 : dot;
        if (end < text.size()) text.resize(end);
    }
    if (showUnit) AppendUnitLetters(text, unit, BigNumSetting::Current().words);
    return text;
}

std::string BigNum::ToString() const {
    const BigNumSetting& setting = BigNumSetting::Current();
    const uint32_t digits = GetTotalDigit();
    if (static_cast<int64_t>(digits) > static_cast<int64_t>(setting.limitFullStringDigit))
        return CutText(_unit, _value, setting.defaultDecimalPointDigit, true);
    const float whole = ::powf(1000.0f, static_cast<float>(_unit)) * static_cast<float>(_value);
    return NumberFormat::Format(FloatToInt64(whole), BigNumEx::FORMAT_N0);
}

std::string BigNum::ToString(int point, bool showUnit) const {
    Refresh();
    return CutText(_unit, _value, point, showUnit);
}

std::string BigNum::ToStringUpperDigit() const {
    return ToStringUpperDigit(BigNumSetting::Current().defaultDecimalPointDigit, true);
}

std::string BigNum::ToStringUpperDigit(int point, bool showUnit) const {
    const int limit = BigNumSetting::Current().limitFullStringDigit;
    if (limit >= 0 && static_cast<int64_t>(GetTotalDigit()) <= static_cast<int64_t>(limit)) return ToString();
    Refresh();
    if (_unit == 0) return CutText(0, _value, point, showUnit);
    return CutText(_unit - 1, _value * 1000.0, point, showUnit);
}

std::string BigNum::ToStringTruncate() {
    Truncate();
    return ToString();
}

std::string BigNum::ToStringFull() const {
    Refresh();
    std::string& text = Buffer();
    text.clear();
    AppendGeneral(text, _value);
    size_t point = text.size();
    if (const size_t dot = text.find('.'); dot != std::string::npos) {
        point = dot;
        text.erase(dot, 1);
    }
    const uint64_t at = 3ull * _unit + point;
    if (at > MAX_FULL_DIGITS) {
        LogW(" a number of {0} digits is written with its unit letters", at);
        return CutText(_unit, _value, BigNumSetting::Current().defaultDecimalPointDigit, true);
    }
    if (at >= text.size())
        text.append(static_cast<size_t>(at - text.size()), '0');
    else
        text.insert(static_cast<size_t>(at), 1, '.');
    return text;
}

int BigNum::GetDecimalPointCount() const {
    Refresh();
    std::string& text = Buffer();
    text.clear();
    AppendGeneral(text, _value);
    const size_t dot = text.find('.');
    if (dot == std::string::npos) return 0;
    const int64_t decimals =
        static_cast<int64_t>(text.size()) - 1 - static_cast<int64_t>(dot) - 3 * static_cast<int64_t>(_unit);
    return decimals > 0 ? static_cast<int>(decimals) : 0;
}

}  // namespace Tessary
