/*
 * Holds the Vector2 operations that need a square root, a clamp or the full Vector3 type.
 */
#include "platform/engine/Vector2.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Vector3.h"

namespace platform {

Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

float Vector2::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector2 Vector2::normalized() const {
    const float m = magnitude();
    // Lengths of 1e-5 or less give zero, so a tiny vector is never divided by a near-zero length.
    return m > 1e-5f ? *this / m : zero();
}

float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f)); }

Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 d = target - current;
    const float dist = d.magnitude();
    // Returning the target itself prevents overshoot; the zero test matters when the step is
    // negative.
    if (dist <= maxDistanceDelta || dist == 0.0f) return target;
    return current + d / dist * maxDistanceDelta;
}

}  // namespace platform
