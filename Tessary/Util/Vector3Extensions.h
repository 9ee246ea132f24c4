#pragma once

#include "platform/engine/Vector3.h"

namespace platform {
class Collider2D;
}

namespace Tessary {

// Changed copies of 3D vectors; the argument is never modified.
struct Vector3Extensions {
    static platform::Vector3 AddX(platform::Vector3 v, float x) { return {v.x + x, v.y, v.z}; }
    static platform::Vector3 AddY(platform::Vector3 v, float y) { return {v.x, v.y + y, v.z}; }
    static platform::Vector3 AddZ(platform::Vector3 v, float z) { return {v.x, v.y, v.z + z}; }
    static platform::Vector3 SetX(platform::Vector3 v, float x) { return {x, v.y, v.z}; }
    static platform::Vector3 SetY(platform::Vector3 v, float y) { return {v.x, y, v.z}; }
    static platform::Vector3 SetZ(platform::Vector3 v, float z) { return {v.x, v.y, z}; }
    static platform::Vector3 ToXY(platform::Vector3 v) { return {v.x, v.y, 0.0f}; }
    static platform::Vector3 ToXZ(platform::Vector3 v) { return {v.x, 0.0f, v.z}; }

    // (x, y, 0) made unit length; zero when that length is 1e-5 or less.
    static platform::Vector3 NormalizeXY(platform::Vector3 v);

    // 0 for a missing collider. A circle: its radius times its object's world x scale. Any other shape: half the
    // larger of its world bounds' extents along x and z, times the same scale.
    static float Radius(const platform::Collider2D* collider);
};

}  // namespace Tessary
