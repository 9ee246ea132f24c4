/*
 * Builds an orthographic camera's view volume as six inward-facing planes and tests axis-aligned
 * boxes against them. The planes follow the camera's own axes, so a rotated camera is covered too.
 */
#include "platform/render/GeometryUtility.h"

#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"

namespace platform {

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Camera& camera) {
    // Without a transform the camera counts as standing at the origin, aligned with the world
    // axes.
    const Transform* t = camera.transform();
    const Vector3 pos = t ? t->position() : Vector3::zero();
    const Vector3 right = t ? t->right() : Vector3::right();
    const Vector3 up = t ? t->up() : Vector3::up();
    const Vector3 forward = t ? t->forward() : Vector3::forward();
    const float halfH = camera.orthographicSize();
    const float halfW = halfH * camera.aspect();
    // Each distance puts zero on the volume's edge: with the camera at x = 3 and halfW = 8, the
    // left plane's distance is 5, so x = -5 measures 0.
    return {Plane(right, -Vector3::Dot(right, pos) + halfW),
            Plane(-right, Vector3::Dot(right, pos) + halfW),
            Plane(up, -Vector3::Dot(up, pos) + halfH),
            Plane(-up, Vector3::Dot(up, pos) + halfH),
            Plane(forward, -(Vector3::Dot(forward, pos) + camera.nearClipPlane())),
            Plane(-forward, Vector3::Dot(forward, pos) + camera.farClipPlane())};
}

bool GeometryUtility::TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds) {
    for (const Plane& plane : planes) {
        // The box's corner furthest along the normal decides.
        const float reach = std::fabs(plane.normal.x) * bounds.extents.x +
                            std::fabs(plane.normal.y) * bounds.extents.y + std::fabs(plane.normal.z) * bounds.extents.z;
        // A centre 2 outside with a reach of 1.5 gives -0.5 and is rejected; exactly 0 still
        // counts as touching.
        if (plane.GetDistanceToPoint(bounds.center) + reach < 0.0f) return false;
    }
    return true;
}

}  // namespace platform
