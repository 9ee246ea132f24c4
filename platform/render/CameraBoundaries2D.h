#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace platform {

// Numeric boundaries in world units for the camera on the same object: its view's top edge stays at or below
// `topBoundary`, its bottom edge at or above `bottomBoundary` (and left and right the same). When the view is
// taller (or wider) than the space between two boundaries it is centred between them. The follow camera and the
// pan extension apply them.
class CameraBoundaries2D : public Component {
public:
    CameraBoundaries2D() : Component(false) {}

    bool useTopBoundary = true;
    float topBoundary = 10.0f;
    bool useBottomBoundary = true;
    float bottomBoundary = -10.0f;
    bool useLeftBoundary = false;
    float leftBoundary = -10.0f;
    bool useRightBoundary = false;
    float rightBoundary = 10.0f;

    // A camera centre moved inside the boundaries for a view of those half sizes.
    Vector3 Clamp(Vector3 centre, float halfWidth, float halfHeight) const;
};

}  // namespace platform
