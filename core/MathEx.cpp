/*
 * Wraps numbers around a cycle, rounds to decimal places, draws random offsets in the z 0 plane
 * and spreads slots across a width.
 */
#include "core/MathEx.h"

#include <cmath>
#include <numbers>

#include "platform/engine/Random.h"

int MathEx::AddCycle(int value, int max, int add) {
    if (max == 0) return 0;  // no cycle to stay in; a remainder by zero would end the program
    // Summed as long long so that two large ints cannot overflow. (3, 5, 4) gives 7 % 5 = 2.
    return static_cast<int>((static_cast<long long>(value) + add) % max);
}

float MathEx::Floor(float aValue, int aDigits) {
    const float f = std::pow(10.0f, static_cast<float>(aDigits));
    return std::floor(f * aValue) / f;
}

float MathEx::Ceil(float aValue, int aDigits) {
    const float f = std::pow(10.0f, static_cast<float>(aDigits));
    return std::ceil(f * aValue) / f;
}

platform::Vector3 MathEx::RandPoint(const platform::Vector3& /*pos*/, float distance) {
    const platform::Vector2 u = platform::Random::insideUnitCircle();
    return {u.x * distance, u.y * distance, 0.0f};
}

platform::Vector3 MathEx::GetRandCirclePoint(float r) {
    const float a = platform::Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    return {std::cos(a) * r, std::sin(a) * r, 0.0f};
}

float MathEx::GetSpreadX(int total, int myIndex, float width) {
    // Three slots over width 6 land at -1, 1 and 3: the last sits on the right edge.
    return -width / 2.0f + (width / static_cast<float>(total)) * static_cast<float>(myIndex + 1);
}
