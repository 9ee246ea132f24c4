/*
 * Runs BigNum's operators beside a plain step-by-step model and demands the same mantissa bits and
 * the same unit from both. A pool of slots holds each amount twice, as a BigNum and as the model's
 * pair; a round picks two slots, compares their ordering, applies one of four operations to both
 * forms and writes a slot in both pools. Because results become later operands, a small difference
 * would spread instead of vanishing, so the two pools must change together.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include <fmt/format.h>

#include "BigNumPrint.h"
#include "Tessary/BigNum/BigNum.h"
#include "platform/engine/Debug.h"

using Tessary::BigNum;

namespace {

// The arithmetic as it stood before the operators moved inline, step for step: the reference every result of
// the fast paths must match bit for bit.
namespace Reference {

struct Num {
    double v = 0.0;
    uint32_t u = 0;
};

constexpr uint32_t MAX_UNIT = std::numeric_limits<uint32_t>::max();
// 1000^102 is 1e306, which still fits a double; 1e309 does not, so the table ends here.
constexpr int MAX_TABLE_UNIT = 102;

// The entries are parsed from decimal text such as "1e306", because multiplying by 1000 again and
// again would gather rounding errors and spoil the comparison of bits. Past the table the power is
// infinity.
double Power(uint32_t n) {
    static const auto table = [] {
        std::array<double, MAX_TABLE_UNIT + 1> t{};
        for (int i = 0; i <= MAX_TABLE_UNIT; ++i) t[static_cast<size_t>(i)] = std::stod("1e" + std::to_string(3 * i));
        return t;
    }();
    return n <= MAX_TABLE_UNIT ? table[n] : std::numeric_limits<double>::infinity();
}

// A gap of more than 102 units is divided in two steps: 150 units divide by 1000^102 and then by
// 1000^48. The second step is capped at 102, since a mantissa below 1000 has already underflowed
// to zero by then.
double ScaleDown(double value, uint32_t n) {
    if (n <= MAX_TABLE_UNIT) return value / Power(n);
    const uint32_t rest = n - MAX_TABLE_UNIT;
    return value / Power(MAX_TABLE_UNIT) / Power(rest < MAX_TABLE_UNIT ? rest : MAX_TABLE_UNIT);
}

// Brings the magnitude into 1 up to 1000: 1500 at unit 0 becomes 1.5 at unit 1, and 0.5 at unit 2
// becomes 500 at unit 1. Below 1 is left only at unit 0, where there is no lower unit.
Num Normalize(double value, uint32_t unit) {
    // Dividing infinity by 1000 leaves infinity, so the second loop would count the unit all the
    // way to its maximum.
    if (!std::isfinite(value)) return {value, unit};
    // Multiplying zero never reaches 1, so a zero at a high unit would be stepped down one unit at
    // a time, billions of times at worst.
    if (value == 0.0) return {value, 0};
    while (std::fabs(value) < 1.0 && unit > 0) {
        value *= 1000.0;
        --unit;
    }
    while (std::fabs(value) >= 1000.0) {
        // There is no unit above this one, and the increment below would wrap to 0, so the amount
        // stops at a fixed value that keeps its sign.
        if (unit == MAX_UNIT) return {std::copysign(999.999999999999, value), MAX_UNIT};
        value /= 1000.0;
        ++unit;
    }
    return {value, unit};
}

// The operand with the smaller unit is divided down to the larger one: 1 at unit 1 plus 500 at
// unit 0 is 1 + 0.5, so 1.5 at unit 1.
Num Add(Num a, Num b) {
    if (a.u >= b.u) return Normalize(a.v + ScaleDown(b.v, a.u - b.u), a.u);
    return Normalize(ScaleDown(a.v, b.u - a.u) + b.v, b.u);
}

Num Sub(Num a, Num b) {
    if (a.u >= b.u) return Normalize(a.v - ScaleDown(b.v, a.u - b.u), a.u);
    return Normalize(ScaleDown(a.v, b.u - a.u) - b.v, b.u);
}

Num Mul(Num a, Num b) {
    // Summed in 64 bits, since two 32-bit units can exceed the range and would wrap.
    const uint64_t unit = uint64_t(a.u) + b.u;
    const double value = a.v * b.v;
    if (unit > MAX_UNIT) {
        // A zero product must stay zero even when the units overflow; saturating it would turn
        // nothing into the largest amount.
        if (value == 0.0) return Normalize(value, 0);
        return Normalize(std::copysign(999.999999999999, value), MAX_UNIT);
    }
    return Normalize(value, static_cast<uint32_t>(unit));
}

// The tolerance applies to mantissas of the same unit, so both pairs must be normalised first:
// 1000 at unit 0 and 1 at unit 1 would compare as different.
bool Equals(Num a, Num b) { return a.u == b.u && std::fabs(a.v - b.v) <= 0.00001; }

Num Div(Num a, Num b) {
    // A divisor within 0.00001 of zero at unit 0 counts as zero, and the quotient is then zero.
    if (Equals(b, Num{})) return {};
    const double value = a.v / b.v;
    // The unit difference would be negative here, so the quotient is scaled down instead: 1 at
    // unit 0 by 1 at unit 1 gives 0.001 at unit 0.
    if (a.u < b.u) return Normalize(ScaleDown(value, b.u - a.u), 0);
    return Normalize(value, a.u - b.u);
}

bool Greater(Num a, Num b) {
    const bool aNegative = a.v < 0.0;
    const bool bNegative = b.v < 0.0;
    if (aNegative != bNegative) return bNegative;
    // Among negative amounts the larger unit is the smaller number: -1 at unit 2 lies below -999
    // at unit 1.
    if (a.u != b.u) return aNegative ? a.u < b.u : a.u > b.u;
    return a.v > b.v;
}

}  // namespace Reference

// Comparing bytes tells -0.0 from 0.0 and lets a NaN match itself, neither of which == does.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Operands as the game meets them and as the edges make them: ordinary amounts a few units apart, distant units,
// the largest units, whole numbers, small values at unit 0, and mantissas on either side of the unit edges
// (stored through the setters, so both sides normalise them).
struct Source {
    std::mt19937_64 random{20240611};

    double Mantissa() {
        static constexpr double EDGES[] = {1.0,    999.9999999999999, 999.99999,   1000.0,      0.999999999999,
                                           1e-3,   1e-5,              0.00001001, 1e-300,      999999.9999999,
                                           1e6,    1.5,               500.0,       1000000.5,   0.0};
        const double sign = (random() & 1) != 0 ? -1.0 : 1.0;
        switch (random() % 6) {
            case 0: return sign * EDGES[random() % std::size(EDGES)];
            case 1: return sign * std::floor(std::uniform_real_distribution<double>(0.0, 5000.0)(random));
            case 2: return sign * std::pow(10.0, std::uniform_real_distribution<double>(-8.0, 9.0)(random));
            default: return sign * std::uniform_real_distribution<double>(1.0, 1000.0)(random);
        }
    }

    uint32_t Unit() {
        switch (random() % 8) {
            case 0: return 0;
            case 1: return static_cast<uint32_t>(random() % 400);
            case 2: return Reference::MAX_UNIT - static_cast<uint32_t>(random() % 4);
            // Two such units add up to between 4294967294 and 4294967298, so products fall on both
            // sides of the largest unit.
            case 3: return Reference::MAX_UNIT / 2 + static_cast<uint32_t>(random() % 3);
            default: return static_cast<uint32_t>(random() % 12);
        }
    }
};

}  // namespace

TEST(BigNumReferenceTest, InlineArithmeticMatchesTheReferenceOverMillionsOfMixedOperations) {
    // Saturating at the largest units logs a line each time; the test does not need them.
    auto previous = platform::Debug::SetSink([](const platform::LogLine&) {});
    Source source;
    constexpr size_t POOL = 64;
    std::array<BigNum, POOL> values;
    std::array<Reference::Num, POOL> reference;
    const auto fresh = [&](size_t slot) {
        const double v = source.Mantissa();
        const uint32_t u = source.Unit();
        values[slot] = BigNum();
        values[slot].v(v);
        values[slot].u(u);
        reference[slot] = Reference::Normalize(v, u);
    };
    for (size_t i = 0; i < POOL; ++i) fresh(i);

    size_t mismatches = 0;
    constexpr int OPERATIONS = 3'000'000;
    // Wrong results feed later rounds, so the run stops after ten mismatches instead of reporting
    // the same error again and again.
    for (int n = 0; n < OPERATIONS && mismatches < 10; ++n) {
        const size_t i = source.random() % POOL;
        const size_t j = source.random() % POOL;
        const size_t out = source.random() % POOL;
        const BigNum a = values[i];
        const BigNum b = values[j];
        const Reference::Num ra = reference[i];
        const Reference::Num rb = reference[j];

        // >= and <= include the equality tolerance while > and < do not, so a pair of nearly equal
        // amounts may be both < and >=.
        const bool orderOk = (a > b) == Reference::Greater(ra, rb) && (a < b) == Reference::Greater(rb, ra) &&
                             (a == b) == Reference::Equals(ra, rb) &&
                             (a >= b) == (Reference::Greater(ra, rb) || Reference::Equals(ra, rb)) &&
                             (a <= b) == (Reference::Greater(rb, ra) || Reference::Equals(ra, rb));
        BigNum result;
        Reference::Num expected;
        switch (n % 4) {
            case 0: result = a + b, expected = Reference::Add(ra, rb); break;
            case 1: result = a - b, expected = Reference::Sub(ra, rb); break;
            case 2: result = a * b, expected = Reference::Mul(ra, rb); break;
            default: result = a / b, expected = Reference::Div(ra, rb); break;
        }
        bool same = orderOk && SameBits(result.v(), expected.v) && result.u() == expected.u;
        if (same && n % 64 == 0) {
            BigNum fromReference;
            fromReference.v(expected.v);
            fromReference.u(expected.u);
            same = result.ToString() == fromReference.ToString() &&
                   result.ToString(3, true) == fromReference.ToString(3, true);
        }
        if (!same) {
            ++mismatches;
            ADD_FAILURE() << "operation " << n << " (" << n % 4 << ") of " << ::testing::PrintToString(a)
                          << " and " << ::testing::PrintToString(b) << " gives " << ::testing::PrintToString(result)
                          << ", the reference " << fmt::format("{:.17g} at unit {}", expected.v, expected.u)
                          << (orderOk ? "" : "; the order differs");
        }
        // Results feed later operations, as amounts do in a game; now and then a fresh operand comes in.
        if (n % 5 == 0) {
            fresh(out);
        } else {
            values[out] = result;
            reference[out] = expected;
        }
    }
    platform::Debug::SetSink(previous);
    EXPECT_EQ(mismatches, 0u);
}
