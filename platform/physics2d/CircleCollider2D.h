#pragma once

#include "platform/physics2d/Collider2D.h"

namespace platform {

// A circle of `radius` (local units) around the offset point.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void radius(float value) { radius_ = value; }

    // The world radius is the local one times the larger of the object's world x and y scales.
    Bounds bounds() const override;
    bool OverlapPoint(Vector2 worldPoint) const override;
    WorldShape2D worldShape() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace platform
