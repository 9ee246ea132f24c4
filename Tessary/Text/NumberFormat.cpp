/*
 * Writes floating-point and integer values as text, following either a one-letter standard
 * specifier or a custom digit pattern. ParseStandard decides which of the two a format is; the
 * value then becomes a Number, which StandardToString or CustomToString rounds and lays out.
 * Rounding comes before writing, since the Append helpers copy digits without rounding them. Plain
 * and hexadecimal integers, NaN and the infinities skip the decimal form and are written directly.
 */
#include "Tessary/Text/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Tessary/Text/FormatError.h"

namespace Tessary {
namespace {

// Significant digits a value is first written with: everything after works on this decimal form.
constexpr int DOUBLE_PRECISION = 15;
constexpr int DOUBLE_ROUND_TRIP = 17;
constexpr int FLOAT_PRECISION = 7;
constexpr int FLOAT_ROUND_TRIP = 9;
constexpr int GROUP_SIZE = 3;

constexpr std::string_view CURRENCY_SYMBOL = "\xC2\xA4";  // the invariant culture's generic currency sign
constexpr std::string_view PER_MILLE = "\xE2\x80\xB0";

const char* const INVALID_SPECIFIER = "Format specifier was invalid.";

// A number as decimal digits: value = 0.digits x 10^scale. Zero has no digits.
struct Number {
    // No leading zero and no trailing ones: 1200 is "12" with scale 4, and 0.00123 is "123" with
    // scale -2. Zero is recognised by the empty string, so code that shortens the digits must
    // strip trailing zeros too.
    std::string digits;
    int scale = 0;
    bool negative = false;
    int precision = 0;  // digits the source type carries; "G" without a count shows this many

    char At(size_t i) const { return i < digits.size() ? digits[i] : '\0'; }
    bool IsZero() const { return digits.empty(); }
};

void TrimTrailingZeros(Number& n) {
    while (!n.digits.empty() && n.digits.back() == '0') {
        n.digits.pop_back();
    }
}

// Lets snprintf round to the wanted number of digits, then takes its exponent form apart. With 15
// digits, 1234.5 prints as 1.23450000000000e+03, giving "12345" and scale 4.
Number FromDouble(double value, int precision) {
    Number n;
    n.precision = precision;
    if (value == 0.0) {
        return n;  // a zero never carries a sign in text
    }
    n.negative = std::signbit(value);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", precision - 1, std::fabs(value));
    const std::string_view text(buf);
    const size_t e = text.find('e');
    n.digits.push_back(text[0]);
    if (e > 2) {
        n.digits.append(text.substr(2, e - 2));
    }
    n.scale = std::atoi(buf + e + 1) + 1;
    TrimTrailingZeros(n);
    return n;
}

Number FromInteger(bool negative, uint64_t magnitude, int precision) {
    Number n;
    n.precision = precision;
    if (magnitude == 0) {
        return n;
    }
    n.negative = negative;
    n.digits = std::to_string(magnitude);
    // Taken before the zeros go, or 1200 would come out as 12.
    n.scale = static_cast<int>(n.digits.size());
    TrimTrailingZeros(n);
    return n;
}

// Keeps pos significant digits, a dropped half rounding up in magnitude (half away from zero).
void RoundNumber(Number& n, int pos) {
    // pos can be zero or negative when the value is smaller than the last place kept. With pos 0,
    // 0.6 still rounds up to 1; below 0 nothing rounds up and the number becomes zero.
    int i = 0;
    const int size = static_cast<int>(n.digits.size());
    while (i < pos && i < size) {
        ++i;
    }
    if (i == pos && i < size && n.digits[i] >= '5') {
        // Nines that carry are dropped, as they would turn into trailing zeros: "996" cut to two
        // digits ends as "1" with the scale one higher, which is 1000.
        while (i > 0 && n.digits[i - 1] == '9') {
            --i;
        }
        if (i > 0) {
            ++n.digits[i - 1];
        } else {
            ++n.scale;
            n.digits[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && n.digits[i - 1] == '0') {
            --i;
        }
    }
    // A value rounded away loses its sign as well, so -0.001 under F2 reads 0.00, not -0.00.
    if (i == 0) {
        n.scale = 0;
        n.negative = false;
    }
    n.digits.resize(static_cast<size_t>(i));
}

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A standard specifier is one letter and at most two digits; anything else is a custom pattern.
bool ParseStandard(std::string_view format, char& specifier, int& digits) {
    // -1 stands for no count given, which differs from a count of 0: F alone shows two decimals,
    // F0 none.
    digits = -1;
    if (format.empty() || format[0] == '\0') {
        specifier = 'G';
        return true;
    }
    if (!IsAsciiLetter(format[0])) {
        return false;
    }
    size_t i = 1;
    int n = -1;
    if (i < format.size() && IsDigit(format[i])) {
        n = format[i++] - '0';
        if (i < format.size() && IsDigit(format[i])) {
            n = n * 10 + (format[i++] - '0');
        }
    }
    if (i >= format.size() || format[i] == '\0') {
        specifier = format[0];
        digits = n;
        return true;
    }
    return false;
}

void AppendExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign) {
    out += expChar;
    if (value < 0) {
        out += '-';
        value = -value;
    } else if (positiveSign) {
        out += '+';
    }
    const std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < minDigits) {
        out.append(static_cast<size_t>(minDigits) - text.size(), '0');
    }
    out += text;
}

// Expects n to be rounded to these decimals already, as further digits are simply not written.
// Places beyond the stored digits get '0', which brings back the zeros trimmed from 1200.
void AppendFixed(std::string& out, const Number& n, int decimals, bool grouped) {
    int digPos = n.scale;
    size_t d = 0;
    if (digPos > 0) {
        std::string whole;
        do {
            whole += d < n.digits.size() ? n.digits[d++] : '0';
        } while (--digPos > 0);
        if (grouped) {
            const size_t first = whole.size() % GROUP_SIZE == 0 ? GROUP_SIZE : whole.size() % GROUP_SIZE;
            out.append(whole, 0, first);
            for (size_t i = first; i < whole.size(); i += GROUP_SIZE) {
                out += ',';
                out.append(whole, i, GROUP_SIZE);
            }
        } else {
            out += whole;
        }
    } else {
        out += '0';
    }
    if (decimals > 0) {
        out += '.';
        if (digPos < 0) {
            const int zeroes = std::min(-digPos, decimals);
            out.append(static_cast<size_t>(zeroes), '0');
            decimals -= zeroes;
        }
        while (decimals > 0) {
            out += d < n.digits.size() ? n.digits[d++] : '0';
            --decimals;
        }
    }
}

void AppendScientific(std::string& out, const Number& n, int digits, char expChar) {
    size_t d = 0;
    out += d < n.digits.size() ? n.digits[d++] : '0';
    if (digits != 1) {
        out += '.';
    }
    while (--digits > 0) {
        out += d < n.digits.size() ? n.digits[d++] : '0';
    }
    // One digit stands before the point, hence scale - 1; zero has scale 0 and would otherwise
    // show an exponent of -1.
    AppendExponent(out, n.IsZero() ? 0 : n.scale - 1, expChar, 3, true);
}

void AppendGeneral(std::string& out, const Number& n, int maxDigits, char expChar) {
    int digPos = n.scale;
    bool scientific = false;
    // Exponent form starts when the whole digits outnumber maxDigits or more than three zeros
    // follow the point: 0.0001 has scale -3 and stays as it is, 0.00001 has -4 and becomes 1E-05.
    if (digPos > maxDigits || digPos < -3) {
        digPos = 1;
        scientific = true;
    }
    size_t d = 0;
    if (digPos > 0) {
        do {
            out += d < n.digits.size() ? n.digits[d++] : '0';
        } while (--digPos > 0);
    } else {
        out += '0';
    }
    if (d < n.digits.size() || digPos < 0) {
        out += '.';
        while (digPos < 0) {
            out += '0';
            ++digPos;
        }
        out.append(n.digits, d);
    }
    if (scientific) {
        AppendExponent(out, n.scale - 1, expChar, 2, true);
    }
}

// The fixed forms keep as many digits as the scale plus the decimals: 1234.567 with two decimals
// has scale 4, keeps six digits and becomes 1234.57. The sign is read only after rounding, which
// may have cleared it.
std::string StandardToString(Number n, char specifier, int digits) {
    std::string out;
    switch (specifier) {
        case 'C':
        case 'c':
            if (digits < 0) digits = 2;
            RoundNumber(n, n.scale + digits);
            if (n.negative) out += '(';
            out += CURRENCY_SYMBOL;
            AppendFixed(out, n, digits, true);
            if (n.negative) out += ')';
            return out;
        case 'F':
        case 'f':
        case 'N':
        case 'n':  // fixed point; N adds group separators
            if (digits < 0) digits = 2;
            RoundNumber(n, n.scale + digits);
            if (n.negative) out += '-';
            AppendFixed(out, n, digits, specifier == 'N' || specifier == 'n');
            return out;
        case 'E':
        case 'e':
            if (digits < 0) digits = 6;
            // The count means decimals, so the digit before the point is added: E2 keeps three
            // digits and writes 1234.5 as 1.23E+003.
            ++digits;
            RoundNumber(n, digits);
            if (n.negative) out += '-';
            AppendScientific(out, n, digits, specifier);
            return out;
        case 'G':
        case 'g':
            if (digits < 1) digits = n.precision;
            RoundNumber(n, digits);
            if (n.negative) out += '-';
            AppendGeneral(out, n, digits, specifier == 'G' ? 'E' : 'e');
            return out;
        case 'P':
        case 'p':
            if (digits < 0) digits = 2;
            // Raising the scale multiplies by 100 without touching the digits, and has to come
            // before rounding: 0.1234 becomes 12.34 %. For zero, RoundNumber sets the scale back
            // to 0.
            n.scale += 2;
            RoundNumber(n, n.scale + digits);
            if (n.negative) out += '-';
            AppendFixed(out, n, digits, true);
            out += " %";
            return out;
        default:
            // Also reached by letters that fit only the other kind of number, such as D or X for
            // floating values and R for integers.
            throw FormatError(INVALID_SPECIFIER);
    }
}

bool IsEnd(std::string_view f, size_t i) { return i >= f.size() || f[i] == '\0'; }

// Steps over a quoted run or an escaped character that `opener` (just read) starts; answers whether it did.
bool SkipLiteral(std::string_view f, size_t& src, char opener) {
    if (opener == '\'' || opener == '"') {
        while (!IsEnd(f, src) && f[src++] != opener) {
        }
        return true;
    }
    if (opener == '\\') {
        if (!IsEnd(f, src)) ++src;
        return true;
    }
    return false;
}
// The sign takes three bytes in UTF-8, so it has to be matched before the pattern is read byte by
// byte. i must not lie beyond the end, where substr throws.
bool IsPerMille(std::string_view f, size_t i) { return f.substr(i, PER_MILLE.size()) == PER_MILLE; }

// Start of the section ("positive;negative;zero") to use; a missing or empty section means the first.
size_t FindSection(std::string_view f, int section) {
    if (section == 0) {
        return 0;
    }
    size_t src = 0;
    while (true) {
        if (IsEnd(f, src)) {
            return 0;
        }
        const char ch = f[src++];
        if (SkipLiteral(f, src, ch)) continue;
        switch (ch) {
            case ';':
                if (--section != 0) break;
                // In "0;;nil" section 1 is empty, so a negative number goes back to the first
                // section, while section 2 starts at nil.
                if (!IsEnd(f, src) && f[src] != ';') return src;
                return 0;
            default:
                break;
        }
    }
}

// Reads the chosen section twice: the first pass counts places and finds scaling, grouping and
// exponent, the second writes. Both must recognise literals, per-mille signs and exponents alike,
// or the counts no longer match the places written.
std::string CustomToString(Number number, std::string_view f) {
    int digitCount = 0;
    int decimalPos = -1;
    int firstDigit = 0;
    int lastDigit = 0;
    bool scientific = false;
    int thousandPos = -1;
    int thousandCount = 0;
    bool thousandSeps = false;
    int scaleAdjust = 0;

    size_t section = FindSection(f, number.IsZero() ? 2 : number.negative ? 1 : 0);
    size_t src = 0;
    // Runs again when rounding turned the number into zero and the format has a zero section of
    // its own, whose places need counting afresh: 0.001 under "0.00;-0.00;nil" reads nil. The
    // number is zero by then, so there is no third turn.
    while (true) {
        digitCount = 0;
        decimalPos = -1;
        firstDigit = 0x7FFFFFFF;
        lastDigit = 0;
        scientific = false;
        thousandPos = -1;
        thousandSeps = false;
        scaleAdjust = 0;
        src = section;
        while (!IsEnd(f, src) && f[src] != ';') {
            if (IsPerMille(f, src)) {
                scaleAdjust += 3;
                src += PER_MILLE.size();
                continue;
            }
            const char ch = f[src++];
            switch (ch) {
                case '#':
                    ++digitCount;
                    break;
                case '0':
                    if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
                    ++digitCount;
                    lastDigit = digitCount;
                    break;
                case '.':
                    if (decimalPos < 0) decimalPos = digitCount;
                    break;
                case ',':
                    // A comma counts only after a digit place and before the point. Adjacent ones
                    // add up; one at a later place shows that the earlier was a group separator.
                    if (digitCount > 0 && decimalPos < 0) {
                        if (thousandPos >= 0) {
                            if (thousandPos == digitCount) {
                                ++thousandCount;
                                break;
                            }
                            thousandSeps = true;
                        }
                        thousandPos = digitCount;
                        thousandCount = 1;
                    }
                    break;
                case '%':
                    scaleAdjust += 2;
                    break;
                case '\'':
                case '"':
                case '\\':
                    SkipLiteral(f, src, ch);
                    break;
                case 'E':
                case 'e':
                    if ((!IsEnd(f, src) && f[src] == '0') ||
                        (!IsEnd(f, src + 1) && (f[src] == '+' || f[src] == '-') && f[src + 1] == '0')) {
                        // Steps past the sign and the zeros, so that they are not counted as digit
                        // places.
                        while (!IsEnd(f, ++src) && f[src] == '0') {
                        }
                        scientific = true;
                    }
                    break;
                default:
                    break;
            }
        }
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            // "0,," has both commas at the point, so the scale drops by 6 and 1234567890 reads
            // 1235. In "#,##0" the comma stands elsewhere and asks for grouping.
            if (thousandPos == decimalPos) {
                scaleAdjust -= thousandCount * 3;  // trailing commas divide by a thousand each
            } else {
                thousandSeps = true;
            }
        }
        if (!number.IsZero()) {
            number.scale += scaleAdjust;
            // An exponent pattern keeps as many significant digits as it has places. Otherwise its
            // decimals decide: 3.14159 under "0.00" has scale 1 plus two decimals and keeps 314.
            const int pos = scientific ? digitCount : number.scale + digitCount - decimalPos;
            RoundNumber(number, pos);
            if (number.IsZero()) {
                const size_t zeroSection = FindSection(f, 2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            number.negative = false;
            number.scale = 0;
        }
        break;
    }

    // From here both are measured from the decimal point, whole places positive and decimals
    // negative: "#,##0.0#" gives 1 and -1.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos = 0;
    int adjust = 0;
    if (scientific) {
        digPos = decimalPos;
        adjust = 0;
    } else {
        // digPos is the place about to be written, 1 for units and 0 for the first decimal. adjust
        // is positive for whole digits the pattern has no place for, negative for places above the
        // number's first digit: 12345 under "#,##0" gives 5 and 1.
        digPos = std::max(number.scale, decimalPos);
        adjust = number.scale - decimalPos;
    }

    // Where group separators go, counted in whole digits from the decimal point.
    std::vector<int> separators;
    if (thousandSeps) {
        // A negative adjust is taken off again, leaving the whole digits the number has. Forced
        // zeros count as well, so 5 under "0,000" reads 0,005.
        const int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        const int numDigits = std::max(firstDigit, totalDigits);
        for (int total = GROUP_SIZE; numDigits > total; total += GROUP_SIZE) {
            separators.push_back(total);
        }
    }
    int sepIndex = static_cast<int>(separators.size()) - 1;

    std::string out;
    // Only the first section gets an automatic minus; a separate negative section, as in "0;(0)",
    // shows just the marks it contains.
    if (number.negative && section == 0) {
        out += '-';
    }
    size_t cur = 0;
    bool decimalWritten = false;
    const auto separatorAfter = [&] {
        // digPos must still be the place of the digit just written, so call this before lowering
        // it: in 1,234,567 the commas follow places 7 and 4.
        if (thousandSeps && digPos > 1 && sepIndex >= 0 && digPos == separators[static_cast<size_t>(sepIndex)] + 1) {
            out += ',';
            --sepIndex;
        }
    };

    src = section;
    while (!IsEnd(f, src) && f[src] != ';') {
        if (IsPerMille(f, src)) {
            out += PER_MILLE;
            src += PER_MILLE.size();
            continue;
        }
        const char ch = f[src++];
        // The point triggers this as well, so ".00" still shows the whole digits of 12.5 and gives
        // 12.50.
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            // More whole digits than the pattern has places: they all go before the first place.
            while (adjust > 0) {
                out += number.At(cur) != '\0' ? number.digits[cur++] : '0';
                separatorAfter();
                --digPos;
                --adjust;
            }
        }
        switch (ch) {
            case '#':
            case '0': {
                char c = '\0';
                // Above the number's first digit, zeros begin at the first '0' place: 5 under
                // "#00" reads 05. After the point digPos is at most 0, so even '#' writes them,
                // and 0.05 under "#.##" reads .05.
                if (adjust < 0) {
                    ++adjust;
                    c = digPos <= firstDigit ? '0' : '\0';
                } else {
                    // Once the digits are used up, zeros go on through the last '0' place and
                    // later '#' places stay blank: 2.5 under "0.0##" reads 2.5.
                    c = number.At(cur) != '\0' ? number.digits[cur++] : digPos > lastDigit ? '0' : '\0';
                }
                if (c != '\0') {
                    out += c;
                    separatorAfter();
                }
                --digPos;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) break;
                // The point needs a '0' place or a remaining digit after it, so 5 under "0.##"
                // reads 5 without a point.
                if (lastDigit < 0 || (decimalPos < digitCount && number.At(cur) != '\0')) {
                    out += '.';
                    decimalWritten = true;
                }
                break;
            case '%':
                out += '%';
                break;
            case ',':
                break;
            case '\'':
            case '"':
                while (!IsEnd(f, src) && f[src] != ch) {
                    out += f[src++];
                }
                if (!IsEnd(f, src)) ++src;
                break;
            case '\\':
                if (!IsEnd(f, src)) out += f[src++];
                break;
            case 'E':
            case 'e': {
                // Without an exponent in this section, or once it has been written, the letter is
                // plain text, as are a sign and zeros right after it.
                if (!scientific) {
                    out += ch;
                    if (!IsEnd(f, src)) {
                        if (f[src] == '+' || f[src] == '-') out += f[src++];
                        while (!IsEnd(f, src) && f[src] == '0') out += f[src++];
                    }
                    break;
                }
                bool positiveSign = false;
                int zeros = 0;
                if (!IsEnd(f, src) && f[src] == '0') {
                    ++zeros;
                } else if (!IsEnd(f, src + 1) && f[src] == '+' && f[src + 1] == '0') {
                    positiveSign = true;
                } else if (!IsEnd(f, src + 1) && f[src] == '-' && f[src + 1] == '0') {
                    // "E-0" writes a sign only for negative exponents, as "E0" does
                } else {
                    out += ch;
                    break;
                }
                while (!IsEnd(f, ++src) && f[src] == '0') {
                    ++zeros;
                }
                zeros = std::min(zeros, 10);
                // The digits standing before the point are taken off the scale: 12345 under
                // "0.00E+00" has 5 - 1 and reads 1.23E+04.
                const int exponent = number.IsZero() ? 0 : number.scale - decimalPos;
                AppendExponent(out, exponent, ch, zeros, positiveSign);
                scientific = false;
                break;
            }
            default:
                out += ch;
                break;
        }
    }
    return out;
}

double ParseDigits(const Number& n) {
    const std::string text = "0." + n.digits + "e" + std::to_string(n.scale);
    return std::strtod(text.c_str(), nullptr);
}

}  // namespace

// NaN and the infinities are answered before the format is read, so even an invalid specifier does
// not throw for them.
std::string NumberFormat::FormatFloating(double value, bool isSingle, std::string_view format) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    char specifier = 'G';
    int digits = -1;
    const bool standard = ParseStandard(format, specifier, digits);
    const int precision = isSingle ? FLOAT_PRECISION : DOUBLE_PRECISION;
    const int roundTrip = isSingle ? FLOAT_ROUND_TRIP : DOUBLE_ROUND_TRIP;

    if (standard && (specifier == 'R' || specifier == 'r')) {
        // The shorter form when it reads back as the same value, else the full one.
        Number n = FromDouble(value, precision);
        const double back = ParseDigits(n);
        // A float is compared as a float: the double nearest 0.1 differs from 0.1f widened to
        // double, though both give the same float.
        const bool same = isSingle ? static_cast<float>(back) == static_cast<float>(value) : back == value;
        if (!same) {
            n = FromDouble(value, roundTrip);
        }
        // G with the very count n was made with drops no further digit. 0.1 stays 0.1, while one
        // third as a double needs the long form, 0.33333333333333331.
        return StandardToString(n, 'G', n.precision);
    }
    int used = precision;
    if (standard) {
        // E counts decimals after one leading digit, so for a double E14 still fits 15 digits and
        // E15 needs the longer form; G counts all digits. Other specifiers keep the short form and
        // fill further places with zeros.
        if ((specifier == 'E' || specifier == 'e') && digits > precision - 1) used = roundTrip;
        if ((specifier == 'G' || specifier == 'g') && digits > precision) used = roundTrip;
    }
    Number n = FromDouble(value, used);
    return standard ? StandardToString(std::move(n), specifier, digits) : CustomToString(std::move(n), format);
}

std::string NumberFormat::FormatInteger(bool negative, uint64_t magnitude, int bits, bool isSigned,
                                        std::string_view format) {
    char specifier = 'G';
    int digits = -1;
    const bool standard = ParseStandard(format, specifier, digits);
    if (standard) {
        if (((specifier == 'G' || specifier == 'g') && digits < 1) || specifier == 'D' || specifier == 'd') {
            std::string text = std::to_string(magnitude);
            // The sign is not part of the count: -42 under D5 reads -00042. G with a count of 1 or
            // more goes through the decimal form below, where 1234 under G2 reads 1.2E+03.
            if (digits > static_cast<int>(text.size()) && (specifier == 'D' || specifier == 'd')) {
                text.insert(0, static_cast<size_t>(digits) - text.size(), '0');
            }
            return negative ? "-" + text : text;
        }
        if (specifier == 'X' || specifier == 'x') {
            // Negative values show their two's complement in the width of their type.
            uint64_t raw = negative ? uint64_t(0) - magnitude : magnitude;
            // The subtraction wraps in 64 bits, so -1 is sixteen F digits until the mask leaves
            // eight for a 32-bit type.
            if (bits == 32) raw &= 0xFFFFFFFFull;
            const char* hexDigits = specifier == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
            std::string text;
            do {
                text.insert(text.begin(), hexDigits[raw & 0xF]);
                raw >>= 4;
            } while (raw != 0);
            // The count is a minimum: 255 under X4 reads 00FF, and longer values are not cut.
            if (digits > static_cast<int>(text.size())) {
                text.insert(0, static_cast<size_t>(digits) - text.size(), '0');
            }
            return text;
        }
    }
    const int precision = bits == 32 ? 10 : isSigned ? 19 : 20;
    Number n = FromInteger(negative, magnitude, precision);
    return standard ? StandardToString(std::move(n), specifier, digits) : CustomToString(std::move(n), format);
}

}  // namespace Tessary
