#pragma once

#include <cstdint>
#include <limits>

// Differences, sums and scalings of 64-bit stamps that stop at the ends of the range instead of wrapping, so a
// broken or hostile stamp (a save from the far future, a clock set backwards) can never flip a wait's sign.
namespace StampMath {

inline int64_t Sub(int64_t a, int64_t b) {
    int64_t out = 0;
    if (__builtin_sub_overflow(a, b, &out))
        return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return out;
}

inline int64_t Add(int64_t a, int64_t b) {
    int64_t out = 0;
    if (__builtin_add_overflow(a, b, &out))
        return b < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    return out;
}

inline int64_t Mul(int64_t a, int64_t b) {
    int64_t out = 0;
    if (__builtin_mul_overflow(a, b, &out))
        return (a < 0) != (b < 0) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    return out;
}

}  // namespace StampMath
