/*
 * Wraps a 32-bit Mersenne Twister so that reseeding restarts both the number sequence and the draw
 * count, and a pick from a non-empty range costs one engine step.
 */
#include "Tessary/Util/SeededRandom.h"

#include <chrono>

namespace Tessary {

SeededRandom::SeededRandom()
    : SeededRandom(static_cast<int32_t>(std::chrono::system_clock::now().time_since_epoch().count())) {}

SeededRandom::SeededRandom(int32_t seed) { Seed(seed); }

void SeededRandom::Seed(int32_t seed) {
    engine.seed(static_cast<uint32_t>(seed));
    draws = 0;
}

int32_t SeededRandom::Next(int32_t maxExclusive) { return Next(0, maxExclusive); }

int32_t SeededRandom::Next(int32_t minInclusive, int32_t maxExclusive) {
    // Returns before the draw, so an empty range leaves the sequence and the count as they were.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened before subtracting, because the span can reach 4294967295. With a span of 10, a draw
    // of 2147483648 scales to 5.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    ++draws;
    // Multiply-shift maps the 32-bit draw onto the span evenly enough for game picks, without modulo bias's worst.
    const uint64_t scaled = (static_cast<uint64_t>(engine()) * span) >> 32;
    return static_cast<int32_t>(minInclusive + static_cast<int64_t>(scaled));
}

double SeededRandom::NextDouble() {
    ++draws;
    return static_cast<double>(engine()) / 4294967296.0;
}

}  // namespace Tessary
