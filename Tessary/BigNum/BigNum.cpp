#include "Tessary/BigNum/BigNumJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/engine/Debug.h"

namespace Tessary {
namespace {

using BigNumDetail::MAX_TABLE_UNIT;
using BigNumDetail::POWERS_OF_1000;

double PowerOf1000(uint32_t n) {
    return n <= MAX_TABLE_UNIT ? POWERS_OF_1000[n] : std::numeric_limits<double>::infinity();
}

// The integer part of a double as a 32-bit integer: not-a-number gives 0, -infinity (log10 of 0) the smallest
// integer, and magnitudes beyond the range saturate.
int32_t TruncToInt32(double value) {
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

int32_t FloatToInt32(float value) { return TruncToInt32(static_cast<double>(value)); }

// trunc(log10(value)) + 1, wrapping in 32 bits as the digit counts do.
uint32_t DigitsOf(double value) { return static_cast<uint32_t>(TruncToInt32(std::log10(value))) + 1u; }

// The largest mantissa of the normal form whose text stays below 1000.
constexpr double MAX_MANTISSA = 999.999999999999;

}  // namespace

// Past the largest unit an amount stops at the largest value of its sign, never wrapping to a small one.
void BigNum::Saturate(double& value, uint32_t& unit) {
    LogW(" an amount past the largest unit stops at the largest value");
    value = std::copysign(MAX_MANTISSA, value);
    unit = MAX_UNIT;
}

namespace {

// The float's 7-significant-digit decimal value (ties to even) as a double. Below 1e-22 the decimal form keeps
// at most 28 decimal places, so the smallest magnitudes keep fewer digits and finally become 0.
double FloatThroughDecimal(float value) {
    constexpr float LIMIT = 79228162514264337593543950336.0f;  // 2^96
    if (!std::isfinite(value) || std::fabs(value) >= LIMIT)
        throw std::overflow_error(fmt::format("{} a float of {} is out of range", BigNum::LOG_PREFIX, value));
    if (value == 0.0f) return 0.0;
    // A whole number of at most seven digits reads the same through its decimal form; skip the text.
    if (std::fabs(value) < 1e7f && value == std::trunc(value)) return static_cast<double>(value);
    char text[64];
    auto written = std::to_chars(text, text + sizeof(text), value, std::chars_format::scientific, 6);
    const char* exponent = std::find(text, written.ptr, 'e');
    int decimalExponent = 0;
    std::from_chars(exponent + (exponent[1] == '+' ? 2 : 1), written.ptr, decimalExponent);
    if (decimalExponent < -22) written = std::to_chars(text, text + sizeof(text), value, std::chars_format::fixed, 28);
    double result = 0.0;
    std::from_chars(text, written.ptr, result);
    return result;
}

}  // namespace

void BigNum::RefuseNonFinite(double value) {
    throw std::overflow_error(fmt::format("{} a BigNum cannot hold {}", BigNum::LOG_PREFIX, value));
}

double BigNum::ScaleDownFar(double value, uint32_t n) {
    // Only tiny remainders survive this far; the result is a subnormal or zero.
    const uint32_t rest = n - MAX_TABLE_UNIT;
    return value / POWERS_OF_1000[MAX_TABLE_UNIT] / PowerOf1000(rest < MAX_TABLE_UNIT ? rest : MAX_TABLE_UNIT);
}

BigNum BigNum::SaturatedProduct(double value) {
    uint32_t unit = MAX_UNIT;
    if (value != 0.0) Saturate(value, unit);
    return BigNum(Raw{}, value, value != 0.0 ? unit : 0);
}

BigNum::BigNum(float value) : BigNum(Raw{}, FloatThroughDecimal(value), 0) {}

BigNum::BigNum(double value, uint32_t unit) : _value(value), _unit(unit) {
    if (!std::isfinite(value)) RefuseNonFinite(value);
    NormalizeFields();
}

BigNum::Pair BigNum::NormalizeLoops(double value, uint32_t unit) {
    // An infinite mantissa would never get below 1000; a not-a-number one passes both tests untouched.
    if (!std::isfinite(value)) return {value, unit};
    if (value == 0.0) return {value, 0};
    while (std::fabs(value) < 1.0 && unit > 0) {
        value *= 1000.0;
        --unit;
    }
    while (std::fabs(value) >= 1000.0) {
        if (unit == MAX_UNIT) {
            Saturate(value, unit);
            break;
        }
        value /= 1000.0;
        ++unit;
    }
    return {value, unit};
}


void BigNum::Normalize() const { NormalizeFields(); }

uint32_t BigNum::GetUnitDigit() const { return 3u * u(); }

uint32_t BigNum::GetTotalDigit() const {
    Refresh();
    return DigitsOf(_value) + 3u * _unit;
}

double BigNum::UpScale(double source, uint32_t upper) { return PowerOf1000(upper) * source; }

BigNum::operator double() const {
    Refresh();
    return _value * PowerOf1000(_unit);
}

BigNum::operator float() const {
    Refresh();
    return ::powf(1000.0f, static_cast<float>(_unit)) * static_cast<float>(_value);
}



bool BigNum::Equals(const std::any& obj) const {
    const auto* num = std::any_cast<BigNum>(&obj);
    return num != nullptr && Equals(*num);
}

int BigNum::CompareTo(const BigNum& other) const {
    if (*this < other) return -1;
    if (*this > other) return 1;
    return 0;
}

int32_t BigNum::GetHashCode() const {
    Refresh();
    const double mixed = _value + static_cast<double>(_unit * 1000u);
    uint64_t bits = 0;
    static_assert(sizeof(bits) == sizeof(mixed));
    std::memcpy(&bits, &mixed, sizeof(bits));
    // Both zeros hash alike, and so does every not-a-number (like +infinity).
    if (mixed == 0.0 || std::isnan(mixed)) bits &= 0x7FF0000000000000ull;
    return static_cast<int32_t>(static_cast<uint32_t>(bits) ^ static_cast<uint32_t>(bits >> 32));
}

BigNum BigNum::Max(const BigNum& a, const BigNum& b) { return a > b ? a : b; }

BigNum BigNum::Min(const BigNum& a, const BigNum& b) { return a < b ? a : b; }

BigNum BigNum::Clamp(const BigNum& value, const BigNum& min, const BigNum& max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

BigNum BigNum::Pow(double x, double y) {
    // Nothing to split for these; the plain power is the answer or is refused as non-finite.
    if (!std::isfinite(x) || !std::isfinite(y) || x == 0.0 || std::fabs(x) == 1.0) return BigNum(std::pow(x, y));
    // The digits of the magnitude: a negative base splits like its absolute value.
    const int64_t digits = static_cast<int32_t>(DigitsOf(std::fabs(x)));
    if (1.0 + static_cast<double>(digits) * y < 309.0) return BigNum(std::pow(x, y));

    // Here digits and y share their sign. The result has about y * log10|x| decimal digits; past the largest
    // unit it cannot be held, and far below the smallest double it is zero.
    const double log10x = std::log10(std::fabs(x));
    const double resultDigits = y * log10x;
    if (resultDigits >= 3.0 * 4294967296.0)
        throw std::overflow_error(fmt::format("{} Pow({}, {}) is beyond the largest unit", LOG_PREFIX, x, y));
    if (resultDigits < -400.0) return BigNum();

    // Chunks of 309 / digits keep most bases inside the double range; bases just below a power of ten (and bases
    // near 1, whose chunks would be countless) take the largest chunk that stays 10^300 or less instead.
    double step = static_cast<double>(309 / digits);
    double chunk = step != 0.0 ? std::pow(x, step) : 0.0;
    if (!std::isfinite(chunk) || chunk == 0.0 || std::fabs(y / step) > 9007199254740992.0) {
        step = std::copysign(std::max(1.0, std::floor(300.0 / std::fabs(log10x))), y);
        chunk = std::pow(x, step);
    }
    int64_t count = static_cast<int64_t>(y / step);
    const double rest = std::trunc(std::fmod(y, step));

    BigNum result(1.0);
    BigNum base(chunk);
    while (count > 0) {
        if (count & 1) result = result * base;
        count >>= 1;
        if (count > 0) base = base * base;
    }
    if (rest != 0.0) result = result * BigNum(std::pow(x, rest));
    return result;
}

BigNum BigNum::Log(const BigNum& x, double y) {
    if (y == 1.0) return x;
    x.Refresh();
    return BigNum((std::log10(x._value) + 3.0 * static_cast<double>(x._unit)) / std::log10(y));
}

BigNum BigNum::Truncate() {
    Refresh();
    if (_unit > 10) return *this;
    if (_unit > 0) {
        _value *= PowerOf1000(_unit);
        _unit = 0;
    } else {
        // A small nudge away from zero, so that 2.9999999 counts as 3 and -2.9999999 as -3.
        _value += std::copysign(EQUAL_TOLERANCE, _value);
        while (std::isfinite(_value) && std::fabs(_value) >= 1000.0) {
            _value /= 1000.0;
            ++_unit;
        }
    }
    _value = std::trunc(_value);
    _dirty = true;
    return *this;
}

int32_t BigNum::FloorToInt(BigNum x) {
    x.Truncate();
    return FloatToInt32(::powf(1000.0f, static_cast<float>(x._unit)) * static_cast<float>(x._value));
}

std::string BigNum::ToJson() const { return nlohmann::ordered_json(*this).dump(); }

BigNum BigNum::FromJson(std::string_view json) {
    const auto parsed = nlohmann::ordered_json::parse(json, nullptr, false);
    if (parsed.is_discarded()) {
        platform::Debug::LogError(fmt::format("{} not a JSON text: {}", LOG_PREFIX, json));
        return BigNum();
    }
    return parsed.get<BigNum>();
}

nlohmann::ordered_json BigNum::ToDictionary() const {
    Refresh();
    nlohmann::ordered_json dictionary = nlohmann::ordered_json::object();
    dictionary["u"] = _unit;
    dictionary["v"] = _value;
    return dictionary;
}

namespace BigNumJson {

void Warn(std::string_view what) { platform::Debug::LogWarning(fmt::format("{} {}", BigNum::LOG_PREFIX, what)); }

}  // namespace BigNumJson

}  // namespace Tessary
