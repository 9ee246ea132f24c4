#pragma once

#include "platform/engine/Component.h"
#include "platform/render/Rect.h"

namespace platform {

// Clips the graphics below its object to its rectangle.
class RectMask2D : public Component {
public:
    static constexpr bool COPYABLE = true;
    RectMask2D() : Component(false) {}

    // The clipping rectangle in world space.
    Rect clipRect() const;
    // Whether a world point is shown through the mask.
    bool IsVisible(float x, float y) const;
};

}  // namespace platform
