/*
 * Turns draws of the engine's generator into the game's conventions. The inclusive integer Range
 * adds one to its upper end for the engine's exclusive one, and the unique variants redraw until
 * the value changes. Reach tells them beforehand whether a second value exists, since redrawing a
 * single value might never end.
 */
#include "core/Rands.h"

#include "platform/engine/Random.h"

using platform::Random;

namespace {

// The closed interval of values Random::Range(min, maxExclusive) can give, reversed ends included.
std::pair<int64_t, int64_t> Reach(int64_t min, int64_t maxExclusive) {
    if (maxExclusive == min) return {min, min};
    if (maxExclusive < min) return {maxExclusive + 1, min};
    return {min, maxExclusive - 1};
}

}  // namespace

void Rands::SetSeed(int seed) { Random::InitState(seed); }

float Rands::GetValue() { return Random::value(); }

bool Rands::Percent(int trueWeight) { return Random::Range(1, 101) <= trueWeight; }

bool Rands::PercentF(float trueWeight) { return Random::Range(0.0f, 100.0f) < trueWeight; }

float Rands::Range(float min, float max) { return Random::Range(min, max); }

int Rands::Range(int min, int max) {
    if (min == max) return min;
    if (max == INT32_MAX) {
        // max + 1 does not fit: draw one lower and shift, which covers the same values.
        if (min > INT32_MIN) return Random::Range(min - 1, max) + 1;
        // Here the range is the full int range, so each 32-bit pattern is a valid answer.
        return static_cast<int>(Random::NextUInt());
    }
    return Random::Range(min, max + 1);
}

int Rands::RangeEx(int min, int max) {
    if (min == max) return min;
    return Random::Range(min, max);
}

int Rands::UniqueRange(int min, int max, int& lastVal) {
    // Widened before the 1 is added, so INT32_MAX does not overflow. For min 5 and max 3 the
    // exclusive end is 4 and Reach gives {5, 5}: the answer is 5 without a draw.
    const auto [lo, hi] =
        (min == max) ? std::pair<int64_t, int64_t>{min, min} : Reach(min, static_cast<int64_t>(max) + 1);
    if (lo == hi) {
        lastVal = static_cast<int>(lo);
        return lastVal;
    }
    int value;
    do {
        value = Range(min, max);
    } while (value == lastVal);
    lastVal = value;
    return value;
}

int Rands::UniqueRangeEx(int min, int max, int& lastVal) {
    const auto [lo, hi] = Reach(min, max);
    if (lo == hi) {
        lastVal = static_cast<int>(lo);
        return lastVal;
    }
    int value;
    do {
        value = RangeEx(min, max);
    } while (value == lastVal);
    lastVal = value;
    return value;
}

int Rands::GetRandDirX() { return Random::Range(0, 3) == 0 ? 1 : -1; }

bool Rands::GetRandBool() { return Random::Range(0, 3) == 0; }
