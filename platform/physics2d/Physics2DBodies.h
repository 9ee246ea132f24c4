#pragma once

#include "platform/engine/Vector2.h"

namespace platform {

class Collider2D;
class Rigidbody2D;

// The rigid-body solver of the current engine. At each fixed step (FrameStage::FixedStep, on game time) it
// brings the solver's shapes in line with the scene: every enabled, solid (non-trigger) collider on an active
// object becomes a shape, moving with the nearest enabled Rigidbody2D at or above its object, or fixed in place
// where there is none (a fixed shape follows its transform when that moves). It then applies the bodies' forces,
// steps once by Time::fixedDeltaTime, writes each body's place back to its transform, and tells both sides of
// every contact that began (CollisionListener2D), in the order the solver found them. Trigger areas stay with
// the overlap pass (Physics2DWorld), which sees the bodies where this step left them.
//
// The solver is deterministic: the same scene built in the same order and stepped on the same clock moves the
// same way. A new engine starts with an empty solver and gravity (0, -9.81).
class Physics2DBodies {
public:
    static Vector2 gravity();
    static void gravity(Vector2 value);

    static void Enrol(Rigidbody2D* body);
    static void Leave(Rigidbody2D* body);
    // A collider is being destroyed: its shape goes.
    static void Leave(Collider2D* collider);

private:
    static void Ready();
    static void Step();
    static void Drop(Collider2D* collider);
    static void ApplyMass(Rigidbody2D* body);
};

}  // namespace platform
