/*
 * Works out the world-space box of a sprite by placing its four corners with the transform and
 * enclosing them.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/render/Sprite.h"

namespace platform {

Bounds SpriteRenderer::bounds() const {
    const Transform* t = transform();
    if (!t) return {};
    // The units test also guards the divisions below against zero.
    if (!sprite_ || sprite_->pixelsPerUnit() <= 0.0f) return Renderer::bounds();
    const float w = sprite_->rect().width / sprite_->pixelsPerUnit();
    const float h = sprite_->rect().height / sprite_->pixelsPerUnit();
    const Vector2 pivot = sprite_->pivot();
    // The pivot is the local origin: 64 pixels at 100 per unit with pivot 0.5 give corners at
    // -0.32 and 0.32.
    const Vector3 corners[4] = {{-pivot.x * w, -pivot.y * h, 0.0f},
                                {(1.0f - pivot.x) * w, -pivot.y * h, 0.0f},
                                {-pivot.x * w, (1.0f - pivot.y) * h, 0.0f},
                                {(1.0f - pivot.x) * w, (1.0f - pivot.y) * h, 0.0f}};
    // Starting from a real corner, not zero, keeps the world origin out of the box.
    Vector3 lo = t->TransformPoint(corners[0]);
    Vector3 hi = lo;
    for (const Vector3& c : corners) {
        const Vector3 p = t->TransformPoint(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    return Bounds((lo + hi) * 0.5f, hi - lo);
}

}  // namespace platform
