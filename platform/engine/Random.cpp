#include "platform/engine/Random.h"

#include <cmath>

namespace platform {
namespace {

Random::State& Current() {
    static Random::State s{123456789u, 362436069u, 521288629u, 88675123u};
    return s;
}

}  // namespace

void Random::InitState(int32_t seed) {
    // Spread the seed over the four words with the usual multiplier; w is the seed itself.
    Random::State& s = Current();
    s.x = static_cast<uint32_t>(seed);
    s.y = s.x * 1812433253u + 1u;
    s.z = s.y * 1812433253u + 1u;
    s.w = s.z * 1812433253u + 1u;
    if ((s.x | s.y | s.z | s.w) == 0u) {
        s.w = 1u;  // xorshift must never sit at all zeros
    }
}

uint32_t Random::NextUInt() {
    Random::State& s = Current();
    uint32_t t = s.x ^ (s.x << 11u);
    s.x = s.y;
    s.y = s.z;
    s.z = s.w;
    s.w = s.w ^ (s.w >> 19u) ^ (t ^ (t >> 8u));
    return s.w;
}

int32_t Random::Range(int32_t min, int32_t max) {
    if (min == max) {
        return min;
    }
    if (max < min) {
        const int64_t span = static_cast<int64_t>(min) - max;
        return static_cast<int32_t>(min - static_cast<int64_t>(NextUInt() % static_cast<uint64_t>(span)));
    }
    const int64_t span = static_cast<int64_t>(max) - min;
    return static_cast<int32_t>(min + static_cast<int64_t>(NextUInt() % static_cast<uint64_t>(span)));
}

float Random::value() {
    // 23 bits of mantissa over 2^23 - 1 so that 1.0 itself can come up.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu);
}

float Random::Range(float min, float max) {
    const float t = value();
    return min + (max - min) * t;
}

Vector2 Random::insideUnitCircle() {
    // The square root of the radius keeps the density even: area grows with r squared.
    const float angle = Range(0.0f, 6.2831853f);
    const float radius = std::sqrt(value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Random::State Random::state() { return Current(); }
void Random::state(State s) { Current() = s; }

}  // namespace platform
