#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "Tessary/Text/StringFormat.h"
#include "Tessary/Text/TextForm.h"

namespace Tessary {

// Every money-like amount of the game: a double mantissa times 1000^unit, so that amounts grow far beyond the
// range of a double. The normal form is 1 <= |mantissa| < 1000, or unit 0 and |mantissa| < 1000.
//
// The pair is normalised lazily: the setters only store and mark the value dirty, and every read puts the stored
// fields back into normal form. Normalising never changes the number a value stands for, so the reads are const
// and the fields mutable. Operators take their operands by value and never touch the caller's variables.
//
// Arithmetic and comparison allocate nothing and never format text.
class BigNum {
public:
    static constexpr uint32_t UNIT_SCALE = 1000;
    static constexpr float UNIT_INVSCALE = 0.001f;
    static constexpr std::string_view LOG_PREFIX = "[Tessary BigNum]";

    // Zero: mantissa 0 at unit 0, clean.
    constexpr BigNum() = default;
    // A finite double; an infinite or not-a-number value is refused with std::overflow_error.
    BigNum(double value);  // NOLINT: implicit on purpose, amounts mix freely with doubles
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
    double v() const;
    uint32_t u() const;
    // Store one field as it is; the value reads normalised on its next use.
    void v(double value);
    void u(uint32_t unit);

    bool IsDirty() const { return _dirty; }
    // When dirty: normalise and mark clean.
    void Refresh() const;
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

    friend BigNum operator+(BigNum a, BigNum b);
    friend BigNum operator-(BigNum a, BigNum b);
    friend BigNum operator*(BigNum a, BigNum b);
    // A divisor within 0.00001 of zero gives zero.
    friend BigNum operator/(BigNum a, BigNum b);
    BigNum& operator+=(const BigNum& other) { return *this = *this + other; }
    BigNum& operator-=(const BigNum& other) { return *this = *this - other; }
    BigNum& operator*=(const BigNum& other) { return *this = *this * other; }
    BigNum& operator/=(const BigNum& other) { return *this = *this / other; }

    // Equality allows 0.00001 of the mantissa at the same unit; ordering allows nothing, so two values can be
    // equal and still ordered.
    friend bool operator==(BigNum a, BigNum b);
    friend bool operator!=(BigNum a, BigNum b);
    friend bool operator>(BigNum a, BigNum b);
    friend bool operator<(BigNum a, BigNum b);
    friend bool operator>=(BigNum a, BigNum b);
    friend bool operator<=(BigNum a, BigNum b);

    bool Equals(const BigNum& other) const;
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

    // LOG_PREFIX and the text to the engine's log; with arguments the text is their composite format.
    template <typename... Args>
    static void LogE(std::string_view text, const Args&... args) {
        WriteLog(2, Compose(text, args...));
    }
    template <typename... Args>
    static void LogI(std::string_view text, const Args&... args) {
        WriteLog(0, Compose(text, args...));
    }
    template <typename... Args>
    static void LogW(std::string_view text, const Args&... args) {
        WriteLog(1, Compose(text, args...));
    }

private:
    struct Raw {};
    // Stores the pair as given, normalised and clean, without the finiteness check of the public constructors.
    BigNum(Raw, double value, uint32_t unit);

    void NormalizeFields() const;
    static void Saturate(double& value, uint32_t& unit);
    // The shared text builder of the display texts.
    static std::string& Buffer();
    static void WriteLog(int level, std::string_view text);
    template <typename... Args>
    static std::string Compose(std::string_view text, const Args&... args) {
        if constexpr (sizeof...(Args) == 0)
            return std::string(text);
        else
            return StringFormat::Format(text, args...);
    }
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
