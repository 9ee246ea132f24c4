#pragma once

#include "platform/engine/Vector2.h"

namespace platform {

class Collider2D;
class Rigidbody2D;

// One contact that began in a fixed step, as the object told of it sees it: `collider` and `rigidbody` are the
// other side's, `otherCollider` and `otherRigidbody` its own (a collider with no body is fixed in place).
struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
    // The other side's velocity minus this side's, when they met.
    Vector2 relativeVelocity;
};

}  // namespace platform
