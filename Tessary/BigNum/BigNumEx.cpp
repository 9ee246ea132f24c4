#include "Tessary/BigNum/BigNumEx.h"

#include <cmath>
#include <limits>

#include "Tessary/Text/StringFormat.h"

namespace Tessary {

bool BigNumEx::Approximately(double value1, double value2, double delta) { return delta >= std::fabs(value1 - value2); }

bool BigNumEx::Approximately(BigNum m1, BigNum m2) {
    return m1.u() == m2.u() && std::fabs(m1.v() - m2.v()) <= 0.00001;
}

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
    return static_cast<int32_t>(static_cast<uint32_t>(whole) + 1u);
}

bool BigNumEx::HasDecimal(double value) { return value != std::trunc(value); }

std::string BigNumEx::ToLogStr(BigNum num) { return StringFormat::Format("{0:0.##}_{1}", num.v(), 3u * num.u()); }

std::string BigNumEx::ToExponential(BigNum num) { return StringFormat::Format("{0:0.##}e+{1}", num.v(), 3u * num.u()); }

}  // namespace Tessary
