#include "platform/physics2d/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"

namespace platform {

Bounds CircleCollider2D::bounds() const {
    const Transform* t = transform();
    if (!t) return Bounds(Vector3(offset()), Vector3(radius_ * 2.0f, radius_ * 2.0f, 0.0f));
    const Vector3 scale = t->lossyScale();
    const float r = radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y));
    return Bounds(t->TransformPoint(Vector3(offset())), Vector3(r * 2.0f, r * 2.0f, 0.0f));
}

Bounds BoxCollider2D::bounds() const {
    const Vector2 half = size_ * 0.5f;
    const Vector2 corners[4] = {offset() + Vector2(-half.x, -half.y), offset() + Vector2(half.x, -half.y),
                                offset() + Vector2(-half.x, half.y), offset() + Vector2(half.x, half.y)};
    const Transform* t = transform();
    Vector3 lo, hi;
    for (int i = 0; i < 4; ++i) {
        const Vector3 p = t ? t->TransformPoint(Vector3(corners[i])) : Vector3(corners[i]);
        if (i == 0) {
            lo = hi = p;
            continue;
        }
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    return Bounds((lo + hi) * 0.5f, hi - lo);
}

bool CircleCollider2D::OverlapPoint(Vector2 worldPoint) const {
    const Bounds b = bounds();
    const float dx = worldPoint.x - b.center.x;
    const float dy = worldPoint.y - b.center.y;
    return dx * dx + dy * dy <= b.extents.x * b.extents.x;
}

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const {
    // In the box's own frame, so a turned box is tested by its true outline.
    const Transform* t = transform();
    const Vector3 world(worldPoint.x, worldPoint.y, t ? t->position().z : 0.0f);
    const Vector3 local = t ? t->InverseTransformPoint(world) : world;
    const Vector2 half = size_ * 0.5f;
    return std::fabs(local.x - offset().x) <= half.x && std::fabs(local.y - offset().y) <= half.y;
}

}  // namespace platform
