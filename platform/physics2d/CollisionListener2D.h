#pragma once

namespace platform {

struct Collision2D;

// Mixed into a component that wants to hear of solid contacts on its object (see Rigidbody2D). Only enabled
// components on active objects hear them; a callback may destroy or deactivate anything.
class CollisionListener2D {
public:
    virtual ~CollisionListener2D() = default;
    // Two colliders began touching in this fixed step.
    virtual void OnCollisionEnter2D(const Collision2D& collision) { (void)collision; }
};

}  // namespace platform
