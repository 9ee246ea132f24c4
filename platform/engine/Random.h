#pragma once

#include <cstdint>

#include "platform/engine/Vector2.h"

namespace platform {

// The engine's global pseudo-random generator (xorshift128). Seeded once at start; tests seed it for repeatable runs.
class Random {
public:
    static void InitState(int32_t seed);

    // Integer in [min, max): the top is excluded; equal ends give min; reversed ends give (max, min].
    static int32_t Range(int32_t min, int32_t max);
    // Float in [min, max], both ends included.
    static float Range(float min, float max);
    // Float in [0, 1], both ends included.
    static float value();

    // A point inside the unit circle (its edge included), evenly spread over the area.
    static Vector2 insideUnitCircle();

    // Raw 32-bit draw, for generators built on the global one.
    static uint32_t NextUInt();

    struct State {
        uint32_t x, y, z, w;
    };
    static State state();
    static void state(State s);
};

}  // namespace platform
