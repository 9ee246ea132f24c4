#pragma once

#include <vector>

#include "platform/engine/Vector2.h"

namespace platform {

class Collider2D;

// Queries over the 2D colliders of the loaded scenes.
struct Physics2D {
    static constexpr int ALL_LAYERS = -1;

    // Every enabled collider on an active object of the mask's layers whose shape holds the world point, in
    // creation order (a zero-length ray cast at the point reports the same set).
    static void OverlapPointAll(Vector2 worldPoint, std::vector<Collider2D*>& hits, int layerMask = ALL_LAYERS);
    static Collider2D* OverlapPoint(Vector2 worldPoint, int layerMask = ALL_LAYERS);
};

}  // namespace platform
