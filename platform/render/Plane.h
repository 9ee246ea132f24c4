#pragma once

#include "platform/engine/Vector3.h"

namespace platform {

// A plane as a unit normal and a distance: a point p lies on the normal's side when Dot(normal, p) + distance > 0.
struct Plane {
    Vector3 normal;
    float distance = 0.0f;

    constexpr Plane() = default;
    constexpr Plane(Vector3 n, float d) : normal(n), distance(d) {}

    constexpr float GetDistanceToPoint(const Vector3& p) const { return Vector3::Dot(normal, p) + distance; }
};

}  // namespace platform
