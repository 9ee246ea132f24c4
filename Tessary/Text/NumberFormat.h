#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Tessary {

// Numbers written the way the game's texts expect them: the standard ("N0", "F2", "G15", "D2", "X", "E3", "P1",
// "R", "C") and the custom ("0.##", "#,##0.##", "+#;-#;0", "00.0%", "0.# ") numeric formats, always in the
// invariant culture ("." decimal point, "," group separator, groups of three, "-" minus).
// Floating values keep 15 significant digits (7 for float) before any rounding, and rounding is half away from
// zero on that decimal form, so 2.345 with "0.##" gives 2.35. A value that rounds to zero loses its sign.
// An unknown standard specifier ("D" or "X" for a floating value, "R" for an integer) raises FormatError;
// an empty format is "G".
class NumberFormat {
public:
    template <typename T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
             !std::is_same_v<T, char8_t> && !std::is_same_v<T, char16_t> && !std::is_same_v<T, char32_t> &&
             !std::is_same_v<T, wchar_t>) static std::string Format(T value, std::string_view format = {}) {
        if constexpr (std::is_same_v<T, float>) {
            return FormatFloating(static_cast<double>(value), true, format);
        } else if constexpr (std::is_floating_point_v<T>) {
            return FormatFloating(static_cast<double>(value), false, format);
        } else if constexpr (std::is_signed_v<T>) {
            const auto wide = static_cast<int64_t>(value);
            const uint64_t magnitude =
                wide < 0 ? uint64_t(0) - static_cast<uint64_t>(wide) : static_cast<uint64_t>(wide);
            return FormatInteger(wide<0, magnitude, sizeof(T)> 4 ? 64 : 32, true, format);
        } else {
            return FormatInteger(false, static_cast<uint64_t>(value), sizeof(T) > 4 ? 64 : 32, false, format);
        }
    }

private:
    static std::string FormatFloating(double value, bool isSingle, std::string_view format);
    static std::string FormatInteger(bool negative, uint64_t magnitude, int bits, bool isSigned,
                                     std::string_view format);
};

}  // namespace Tessary
