/*
 * Works out a flat unit direction and a collider's size as a single radius, each answering zero
 * where there is nothing to measure.
 */
#include "Tessary/Util/Vector3Extensions.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Collider2D.h"

namespace Tessary {

platform::Vector3 Vector3Extensions::NormalizeXY(platform::Vector3 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    // Returns before the division, so a vector along z alone, such as (0, 0, 5), gives zero and
    // not NaN.
    if (length <= 1e-5f) return platform::Vector3::zero();
    return {v.x / length, v.y / length, 0.0f};
}

float Vector3Extensions::Radius(const platform::Collider2D* collider) {
    if (!collider) return 0.0f;
    const platform::Transform* t = collider->transform();
    const float scaleX = t ? t->lossyScale().x : 1.0f;
    // A circle's radius is local, so the scale makes it a world one: 0.5 at x scale 2 gives 1.
    if (const auto* circle = dynamic_cast<const platform::CircleCollider2D*>(collider)) {
        return circle->radius() * scaleX;
    }
    const platform::Vector3 extents = collider->bounds().extents;
    return std::max(extents.x, extents.z) * 0.5f * scaleX;
}

}  // namespace Tessary
