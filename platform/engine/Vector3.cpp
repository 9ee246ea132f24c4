/*
 * Holds the Vector3 operations that need a square root or a clamp, with the same thresholds as
 * Vector2.
 */
#include "platform/engine/Vector3.h"

#include <algorithm>
#include <cmath>

namespace platform {

float Vector3::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector3 Vector3::normalized() const {
    const float m = magnitude();
    return m > 1e-5f ? *this / m : zero();
}

float Vector3::Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 d = target - current;
    const float dist = d.magnitude();
    if (dist <= maxDistanceDelta || dist == 0.0f) return target;
    // A step of 3 from (0, 0, 0) towards (10, 0, 0) gives (3, 0, 0); a negative step moves away
    // from the target.
    return current + d / dist * maxDistanceDelta;
}

}  // namespace platform
