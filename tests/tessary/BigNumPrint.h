#pragma once

#include <ostream>

#include <fmt/format.h>

#include "Tessary/BigNum/BigNum.h"

namespace Tessary {

// Readable failures: the stored pair and whether it is waiting to be normalised.
inline void PrintTo(const BigNum& num, std::ostream* out) {
    const BigNum copy = num;
    *out << fmt::format("BigNum({:.17g} at unit {}{})", copy.v(), copy.u(), num.IsDirty() ? ", was dirty" : "");
}

}  // namespace Tessary
