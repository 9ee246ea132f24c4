#pragma once

#include <cstdint>
#include <random>

namespace Tessary {

// A pseudo-random generator of its own, apart from the engine's global one: the shuffles and collection picks keep
// one each so that their draws never shift the sequence the game's chance rolls depend on. Made from the clock
// unless given a seed; tests reseed it for repeatable runs.
class SeededRandom {
public:
    SeededRandom();
    explicit SeededRandom(int32_t seed);

    void Seed(int32_t seed);

    // Whole number in [0, maxExclusive); 0 when maxExclusive is 1 or less.
    int32_t Next(int32_t maxExclusive);
    // Whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int32_t Next(int32_t minInclusive, int32_t maxExclusive);
    // In [0, 1).
    double NextDouble();

    // How many draws were made since the last seeding (tests check that an operation drew nothing).
    uint64_t DrawCount() const { return draws; }

private:
    std::mt19937 engine;
    uint64_t draws = 0;
};

}  // namespace Tessary
