#pragma once

#include "platform/engine/Vector2.h"

namespace platform {

class Collider2D;

// One collider a ray met and where.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace platform
