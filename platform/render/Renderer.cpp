/*
 * Supplies the default bounds, a box of no size at the object's position.
 */
#include "platform/render/Renderer.h"

#include "platform/engine/Transform.h"

namespace platform {

Bounds Renderer::bounds() const {
    const Transform* t = transform();
    return t ? Bounds(t->position(), Vector3::zero()) : Bounds();
}

}  // namespace platform
