#pragma once

#include "platform/physics2d/Collider2D.h"

namespace platform {

// A rectangle of `size` (local units) centred on the offset point.
class BoxCollider2D : public Collider2D {
public:
    const Vector2& size() const { return size_; }
    void size(Vector2 value) { size_ = value; }

    // The box around the rectangle's four corners once placed in the world (rotation included).
    Bounds bounds() const override;
    bool OverlapPoint(Vector2 worldPoint) const override;
    WorldShape2D worldShape() const override;

private:
    Vector2 size_ = Vector2::one();
};

}  // namespace platform
