#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"
#include "platform/physics2d/Bounds.h"

namespace platform {

// A collider's outline in world space: a circle, or a convex quadrilateral (a box turned, scaled, even sheared by
// its parents), corners in order around it.
struct WorldShape2D {
    bool isCircle = false;
    Vector2 center;
    float radius = 0.0f;
    Vector2 corners[4];
};

// A 2D collision shape on a scene object, in the object's local x-y plane, moved by `offset`. Its world bounds
// follow the object's transform. A trigger area (`isTrigger`) reports the colliders that start or stop
// overlapping it to the TriggerListener2D components of both objects (see Physics2DWorld).
class Collider2D : public Component {
public:
    Collider2D();
    Collider2D(const Collider2D& other);

    const Vector2& offset() const { return offset_; }
    void offset(Vector2 value) { offset_ = value; }
    bool isTrigger() const { return isTrigger_; }
    void isTrigger(bool value) { isTrigger_ = value; }
    // Grows with every collider made (copies included): the order of creation that queries and the trigger
    // pass report in.
    uint64_t creationOrder() const { return creationOrder_; }
    // How the shape meets a moving body (see Rigidbody2D): the friction coefficient (0.4 unless set) and the
    // share of the speed into the contact that bounces back (0: none, 1: all); two shapes in contact use the
    // geometric mean of their frictions and the larger bounciness.
    float friction() const { return friction_; }
    void friction(float value) { friction_ = value < 0.0f ? 0.0f : value; }
    float bounciness() const { return bounciness_; }
    void bounciness(float value) { bounciness_ = value < 0.0f ? 0.0f : value; }

    // The axis-aligned world box around the shape.
    virtual Bounds bounds() const = 0;
    // Whether the world point (its x and y) lies on or inside the shape.
    virtual bool OverlapPoint(Vector2 worldPoint) const = 0;
    virtual WorldShape2D worldShape() const = 0;
    // Whether the two shapes touch or overlap (in the world's x-y plane).
    bool Overlaps(const Collider2D& other) const;
    static bool ShapesOverlap(const WorldShape2D& a, const WorldShape2D& b);
    // The x-y box around a shape: min and max corners.
    static void ShapeBox(const WorldShape2D& shape, Vector2& min, Vector2& max);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend class Physics2DBodies;

    Vector2 offset_;
    bool isTrigger_ = false;
    uint64_t creationOrder_ = 0;
    float friction_ = 0.4f;
    float bounciness_ = 0.0f;
    int solverSlot_ = -1;  // its shape in the rigid-body solver, if it has one
};

}  // namespace platform
