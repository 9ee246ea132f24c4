#pragma once

#include <ranges>
#include <limits>

#include "platform/engine/Vector3.h"

// A few numeric and geometric helpers. The random points draw from the engine's global generator.
struct MathEx {
    // (value + add) % max, the remainder taking the dividend's sign: a negative sum stays negative.
    static int AddCycle(int value, int max, int add);

    // Rounds down (Floor) or up (Ceil) to aDigits decimal places, in single precision.
    static float Floor(float aValue, int aDigits);
    static float Ceil(float aValue, int aDigits);

    // A uniform point inside or on the circle of radius distance around the origin (z 0). The position is not
    // added: the result is an offset.
    static platform::Vector3 RandPoint(const platform::Vector3& pos, float distance);
    // A point on the circle of radius r around the origin, at a uniformly drawn angle.
    static platform::Vector3 GetRandCirclePoint(float r);

    // The largest element; the smallest int for an empty array.
    template <std::ranges::input_range A>
    static int GetMax(const A& array) {
        int best = std::numeric_limits<int>::min();
        for (int v : array) best = v > best ? v : best;
        return best;
    }
    // The smallest element; the largest int for an empty array.
    template <std::ranges::input_range A>
    static int GetMin(const A& array) {
        int best = std::numeric_limits<int>::max();
        for (int v : array) best = v < best ? v : best;
        return best;
    }

    // The x of slot myIndex when total slots share width around 0: -width / 2 + (width / total) * (myIndex + 1).
    static float GetSpreadX(int total, int myIndex, float width);
};
