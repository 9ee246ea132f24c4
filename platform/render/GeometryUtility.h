#pragma once

#include <array>

#include "platform/physics2d/Bounds.h"
#include "platform/render/Plane.h"

namespace platform {

class Camera;

// View-volume tests.
struct GeometryUtility {
    // The six planes of a camera's view volume, normals pointing inward, in the order left, right, bottom, top,
    // near, far.
    static std::array<Plane, 6> CalculateFrustumPlanes(const Camera& camera);
    // True when the box touches the inside of every plane (it is at least partly inside the volume).
    static bool TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds);
};

}  // namespace platform
