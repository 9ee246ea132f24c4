#pragma once

#include <string>
#include <string_view>

#include "Tessary/BigNum/BigNum.h"

namespace Tessary {

// Display helpers for large numbers on the screens and in analytics parameters. Every value is taken by copy.
class BigNumEx {
public:
    static constexpr std::string_view FORMAT_N0 = "N0";

    // The localised "Lo_UI_Multiple", "Lo_UI_Plus" and "{0}%" texts of the truncated value (2.5 shows as 2).
    static std::string ToX(BigNum val);
    static std::string ToPlus(BigNum val);
    static std::string ToPercent(BigNum val);
    // The value taken as seconds, as the plus label of the whole hours followed by the localised hour unit.
    static std::string SecToHour(BigNum val);

    static bool Approximately(double value1, double value2, double delta);
    // The same test as BigNum::Equals: equal units, mantissas within 0.00001.
    static bool Approximately(BigNum m1, BigNum m2);
    // trunc(log10(value)) + 1, with the conversions of BigNum::GetTotalDigit.
    static int GetDigitCount(double value);
    static bool HasDecimal(double value);

    // "1.23_6": the mantissa with at most two decimals, then 3 x unit.
    static std::string ToLogStr(BigNum num);
    // "1.23e+6".
    static std::string ToExponential(BigNum num);

private:
    static std::string FormatTruncated(std::string_view key, BigNum val);
};

}  // namespace Tessary
