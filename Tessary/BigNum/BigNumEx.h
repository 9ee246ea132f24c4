#pragma once

#include <string>
#include <string_view>

#include "Tessary/BigNum/BigNum.h"

namespace Tessary {

// Display helpers for large numbers on the screens and in analytics parameters. Every value is taken by copy.
class BigNumEx {
public:
    static constexpr std::string_view FORMAT_N0 = "N0";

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
};

}  // namespace Tessary
