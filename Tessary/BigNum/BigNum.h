#pragma once

#include <any>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "Tessary/Log/PrefixedLog.h"
#include "Tessary/Text/TextForm.h"

namespace Tessary {

namespace BigNumDetail {
// 1000^n as the nearest doubles; exact up to 1000^7. Anything above 1000^102 is beyond the double range.
inline constexpr uint32_t MAX_TABLE_UNIT = 102;
inline constexpr double POWERS_OF_1000[MAX_TABLE_UNIT + 1] = {
    1e0,   1e3,   1e6,   1e9,   1e12,  1e15,  1e18,  1e21,  1e24,  1e27,  1e30,  1e33,  1e36,  1e39,  1e42,
    1e45,  1e48,  1e51,  1e54,  1e57,  1e60,  1e63,  1e66,  1e69,  1e72,  1e75,  1e78,  1e81,  1e84,  1e87,
    1e90,  1e93,  1e96,  1e99,  1e102, 1e105, 1e108, 1e111, 1e114, 1e117, 1e120, 1e123, 1e126, 1e129, 1e132,
    1e135, 1e138, 1e141, 1e144, 1e147, 1e150, 1e153, 1e156, 1e159, 1e162, 1e165, 1e168, 1e171, 1e174, 1e177,
    1e180, 1e183, 1e186, 1e189, 1e192, 1e195, 1e198, 1e201, 1e204, 1e207, 1e210, 1e213, 1e216, 1e219, 1e222,
    1e225, 1e228, 1e231, 1e234, 1e237, 1e240, 1e243, 1e246, 1e249, 1e252, 1e255, 1e258, 1e261, 1e264, 1e267,
    1e270, 1e273, 1e276, 1e279, 1e282, 1e285, 1e288, 1e291, 1e294, 1e297, 1e300, 1e303, 1e306,
};
}  // namespace BigNumDetail

// Every money-like amount of the game: a double mantissa times 1000^unit, so that amounts grow far beyond the
// range of a double. The normal form is 1 <= |mantissa| < 1000, or unit 0 and |mantissa| < 1000.
//
// The pair is normalised lazily: the setters only store and mark the value dirty, and every read puts the stored
// fields back into normal form. Normalising never changes the number a value stands for, so the reads are const
// and the fields mutable. Operators take their operands by value and never touch the caller's variables.
//
// Arithmetic and comparison allocate nothing and never format text. They sit on every hot path of the world
// (stats, costs, incomes), so they are defined inline below: the common case (operands clean, the result at most
// one step from normal form) runs without a call, and everything else goes to the general out-of-line paths.
// Its log lines (LogE, LogI, LogW) carry LOG_PREFIX.
class BigNum : public PrefixedLog<BigNum> {
public:
    static constexpr uint32_t UNIT_SCALE = 1000;
    static constexpr float UNIT_INVSCALE = 0.001f;
    static constexpr std::string_view LOG_PREFIX = "[Tessary BigNum]";

    // Zero: mantissa 0 at unit 0, clean.
    constexpr BigNum() = default;
    // A finite double; an infinite or not-a-number value is refused with std::overflow_error.
    BigNum(double value) {  // NOLINT: implicit on purpose, amounts mix freely with doubles
        if (!std::isfinite(value)) [[unlikely]]
            RefuseNonFinite(value);
        uint32_t unit = 0;
        Normalize(value, unit);
        _value = value;
        _unit = unit;
    }
    // A float goes through its 7-significant-digit decimal form, so the float nearest 1.1 becomes the double 1.1.
    // Refused with std::overflow_error at 2^96 and above, and for infinity or not-a-number.
    BigNum(float value);  // NOLINT
    // Whole numbers are taken exactly (through double).
    template <std::integral T>
    BigNum(T value) : BigNum(static_cast<double>(value)) {}  // NOLINT
    // value x 1000^unit, normalised in both directions. Everywhere a unit is formed (normalising, products,
    // parsing) an amount past the largest unit (4294967295) stops at the largest value of its sign, with a log line.
    static constexpr uint32_t MAX_UNIT = 4294967295u;
    // value x 1000^unit, normalised in both directions.
    BigNum(double value, uint32_t unit);
    // value at the unit its letters stand for ("1.5", "a").
    BigNum(double value, std::string_view unitStr);
    // A text such as "1.5a".
    explicit BigNum(std::string_view bigNumStr);
    explicit BigNum(const char* bigNumStr) : BigNum(std::string_view(bigNumStr != nullptr ? bigNumStr : "")) {}
    explicit BigNum(const std::string& bigNumStr) : BigNum(std::string_view(bigNumStr)) {}

    // The mantissa and the unit of the normal form.
    double v() const {
        Refresh();
        return _value;
    }
    uint32_t u() const {
        Refresh();
        return _unit;
    }
    // Store one field as it is; the value reads normalised on its next use.
    void v(double value) {
        _value = value;
        _dirty = true;
    }
    void u(uint32_t unit) {
        _unit = unit;
        _dirty = true;
    }

    bool IsDirty() const { return _dirty; }
    // When dirty: normalise and mark clean.
    void Refresh() const {
        if (_dirty) [[unlikely]] {
            NormalizeFields();
            _dirty = false;
        }
    }
    // Normalise the stored fields; the dirty mark stays as it was.
    void Normalize() const;

    // 3 x unit: the decimal digits the unit stands for.
    uint32_t GetUnitDigit() const;
    // The decimal digit count of the whole number (zero counts as 2,147,483,649, a negative mantissa as one digit).
    uint32_t GetTotalDigit() const;
    static double UpScale(double source, uint32_t upper);

    // mantissa x 1000^unit; beyond the range of the target type the result is infinite.
    explicit operator double() const;
    explicit operator float() const;

    friend BigNum operator+(BigNum a, BigNum b) {
        a.Refresh();
        b.Refresh();
        if (a._unit == b._unit) [[likely]]
            return BigNum(Raw{}, a._value + b._value, a._unit);
        if (a._unit > b._unit) return BigNum(Raw{}, a._value + ScaleDown(b._value, a._unit - b._unit), a._unit);
        return BigNum(Raw{}, ScaleDown(a._value, b._unit - a._unit) + b._value, b._unit);
    }
    friend BigNum operator-(BigNum a, BigNum b) {
        a.Refresh();
        b.Refresh();
        if (a._unit == b._unit) [[likely]]
            return BigNum(Raw{}, a._value - b._value, a._unit);
        if (a._unit > b._unit) return BigNum(Raw{}, a._value - ScaleDown(b._value, a._unit - b._unit), a._unit);
        return BigNum(Raw{}, ScaleDown(a._value, b._unit - a._unit) - b._value, b._unit);
    }
    friend BigNum operator*(BigNum a, BigNum b) {
        a.Refresh();
        b.Refresh();
        const uint64_t unit = uint64_t(a._unit) + b._unit;
        if (unit > MAX_UNIT) [[unlikely]]
            return SaturatedProduct(a._value * b._value);
        return BigNum(Raw{}, a._value * b._value, static_cast<uint32_t>(unit));
    }
    // A divisor within 0.00001 of zero gives zero.
    friend BigNum operator/(BigNum a, BigNum b) {
        if (b == BigNum()) return BigNum();
        a.Refresh();
        b.Refresh();
        const double value = a._value / b._value;
        if (a._unit < b._unit) return BigNum(Raw{}, ScaleDown(value, b._unit - a._unit), 0);
        return BigNum(Raw{}, value, a._unit - b._unit);
    }
    BigNum& operator+=(const BigNum& other) { return *this = *this + other; }
    BigNum& operator-=(const BigNum& other) { return *this = *this - other; }
    BigNum& operator*=(const BigNum& other) { return *this = *this * other; }
    BigNum& operator/=(const BigNum& other) { return *this = *this / other; }

    // Equality allows 0.00001 of the mantissa at the same unit; ordering allows nothing, so two values can be
    // equal and still ordered.
    friend bool operator==(BigNum a, BigNum b) { return a.Equals(b); }
    friend bool operator!=(BigNum a, BigNum b) { return !(a == b); }
    friend bool operator>(BigNum a, BigNum b) {
        a.Refresh();
        b.Refresh();
        // At one unit the signs need no look of their own: the mantissas decide, except that a not-a-number
        // mantissa (left by the setters) counts as positive against a negative one.
        if (a._unit == b._unit) [[likely]]
            return a._value > b._value || (std::isnan(a._value) && b._value < 0.0);
        const bool aNegative = a._value < 0.0;
        const bool bNegative = b._value < 0.0;
        if (aNegative != bNegative) return bNegative;
        if (a._unit != b._unit) return aNegative ? a._unit < b._unit : a._unit > b._unit;
        return a._value > b._value;
    }
    friend bool operator<(BigNum a, BigNum b) { return b > a; }
    friend bool operator>=(BigNum a, BigNum b) { return a > b || a.Equals(b); }
    friend bool operator<=(BigNum a, BigNum b) { return a < b || a.Equals(b); }

    bool Equals(const BigNum& other) const {
        Refresh();
        const BigNum copy = other;
        copy.Refresh();
        return _unit == copy._unit && std::fabs(_value - copy._value) <= EQUAL_TOLERANCE;
    }
    // False unless obj holds a BigNum.
    bool Equals(const std::any& obj) const;
    int CompareTo(const BigNum& other) const;
    int32_t GetHashCode() const;

    // These three hand back one of their arguments as it was passed, dirty or not.
    static BigNum Max(const BigNum& a, const BigNum& b);
    static BigNum Min(const BigNum& a, const BigNum& b);
    static BigNum Clamp(const BigNum& value, const BigNum& min, const BigNum& max);

    // x^y, beyond the range of a double when needed. Results past the largest unit are refused with
    // std::overflow_error, as are non-finite ones.
    static BigNum Pow(double x, double y);
    // The logarithm of x to base y; base 1 gives x back. A non-finite logarithm (of a value at or below zero, or
    // to base 0) is refused with std::overflow_error.
    static BigNum Log(const BigNum& x, double y);
    // Truncates a copy, then the integer part of the value in single precision (saturating at the int range).
    static int32_t FloorToInt(BigNum x);
    // Cuts the fraction of this value (after a small nudge for values that sit a rounding error below a whole
    // number) and returns the changed value; both the value and the result are left dirty.
    BigNum Truncate();

    // {"v": mantissa, "u": unit}, normalised.
    std::string ToJson() const;
    // A value read from that text, dirty until its first read; a text that is not such an object reads as zero.
    static BigNum FromJson(std::string_view json);
    // "u" then "v", after normalising. The JSON conversions of a BigNum live in BigNumJson.h.
    nlohmann::ordered_json ToDictionary() const;

    // Unit letters, parsing and display texts.
    std::string GetUnitStr() const;
    static std::string GetUnitStr(uint32_t unit);
    static uint32_t ParseUnit(std::string_view unitStr);
    static double ParseValue(std::string_view valueStr);
    static BigNum FromString(std::string_view bigNumStr);
    static BigNum FromString(std::string_view valueStr, std::string_view unitStr);

    std::string ToString() const;
    std::string ToString(int point, bool showUnit) const;
    std::string ToStringUpperDigit() const;
    std::string ToStringUpperDigit(int point, bool showUnit) const;
    // Truncates this value, then its default text.
    std::string ToStringTruncate();
    std::string ToStringFull() const;
    int GetDecimalPointCount() const;

private:
    static constexpr double EQUAL_TOLERANCE = 0.00001;

    struct Raw {};
    // Stores the pair as given, normalised and clean, without the finiteness check of the public constructors.
    BigNum(Raw, double value, uint32_t unit) {
        Normalize(value, unit);
        _value = value;
        _unit = unit;
    }

    // value / 1000^n. Dividing by the exact power (instead of multiplying by a rounded 0.001^n) keeps sums such as
    // 1500 - 500 exact, so a wallet of 1500 that pays 500 still affords 1000.
    static double ScaleDown(double value, uint32_t n) {
        if (n == 0) return value;  // the same as dividing by 1, without the division's latency
        if (n <= BigNumDetail::MAX_TABLE_UNIT) [[likely]]
            return value / BigNumDetail::POWERS_OF_1000[n];
        return ScaleDownFar(value, n);
    }
    static double ScaleDownFar(double value, uint32_t n);

    // The result of an operation is normal already, or one division by 1000 away from it; the loops of the
    // general path do the same steps in the same order for everything else, so every result is the same.
    // The pair travels in registers: a general path reached through the fields' addresses would keep every
    // value in memory, and the reads of half-written copies stall the processor.
    struct Pair {
        double value;
        uint32_t unit;
    };
    static void Normalize(double& value, uint32_t& unit) {
        const double magnitude = std::fabs(value);
        if (magnitude < 1000.0) [[likely]] {
            if (magnitude >= 1.0 || unit == 0) return;
        } else if (magnitude < 1e6 && unit != MAX_UNIT) {
            value /= 1000.0;
            ++unit;
            if (std::fabs(value) < 1000.0) return;
        }
        const Pair normal = NormalizeLoops(value, unit);
        value = normal.value;
        unit = normal.unit;
    }
    void NormalizeFields() const { Normalize(_value, _unit); }
    static Pair NormalizeLoops(double value, uint32_t unit);
    static void Saturate(double& value, uint32_t& unit);
    static BigNum SaturatedProduct(double value);
    [[noreturn]] static void RefuseNonFinite(double value);
    // The shared text builder of the display texts.
    static std::string& Buffer();
    static std::string CutText(uint32_t unit, double value, int point, bool showUnit);

    mutable double _value = 0.0;
    mutable uint32_t _unit = 0;
    mutable bool _dirty = false;
};

// In a composite format a BigNum writes its default text; the format after the colon is ignored.
template <>
struct TextForm<BigNum> {
    static std::string Format(const BigNum& value, std::string_view) { return value.ToString(); }
};

}  // namespace Tessary

template <>
struct std::hash<Tessary::BigNum> {
    size_t operator()(const Tessary::BigNum& num) const noexcept {
        return static_cast<size_t>(static_cast<uint32_t>(num.GetHashCode()));
    }
};
