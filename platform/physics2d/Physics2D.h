#pragma once

#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/physics2d/RaycastHit2D.h"

namespace platform {

class Collider2D;

// Queries over the 2D colliders of the current engine: those enabled on active objects of the mask's layers.
struct Physics2D {
    static constexpr int ALL_LAYERS = -1;

    // The pull on every moving body of the current engine, in world units per second squared; (0, -9.81) unless
    // set (see Physics2DBodies).
    static Vector2 gravity();
    static void gravity(Vector2 value);

    // Every collider whose shape holds the world point, in creation order.
    static void OverlapPointAll(Vector2 worldPoint, std::vector<Collider2D*>& hits, int layerMask = ALL_LAYERS);
    static Collider2D* OverlapPoint(Vector2 worldPoint, int layerMask = ALL_LAYERS);

    // A ray of zero length at the point: every collider under it, the front-most first (the smallest world z of
    // the collider's object, nearest a camera looking along +z; equal z in creation order). Each hit point is
    // the point itself. Trigger areas answer too.
    static void RaycastAll(Vector2 worldPoint, std::vector<RaycastHit2D>& hits, int layerMask = ALL_LAYERS);
};

}  // namespace platform
