#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"
#include "platform/physics2d/Bounds.h"

namespace platform {

// A 2D collision shape on a scene object, in the object's local x-y plane, moved by `offset`. Its world bounds
// follow the object's transform.
class Collider2D : public Component {
public:
    const Vector2& offset() const { return offset_; }
    void offset(Vector2 value) { offset_ = value; }

    // The axis-aligned world box around the shape.
    virtual Bounds bounds() const = 0;
    // Whether the world point (its x and y) lies on or inside the shape.
    virtual bool OverlapPoint(Vector2 worldPoint) const = 0;

private:
    Vector2 offset_;
};

}  // namespace platform
