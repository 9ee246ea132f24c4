#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"

class b2Body;

namespace platform {

class Physics2DBodies;

// A moving body: the solid colliders on its object and its children move with it under gravity, forces and
// contacts. It is stepped at each fixed step on game time (see Physics2DBodies); between steps the transform holds
// where it is, and moving the transform by hand places it there. A body that is disabled or whose object goes
// inactive (back to a pool) stops and forgets its forces, so it comes back at rest.
class Rigidbody2D : public Component {
public:
    Rigidbody2D() : Component(false) {}

    // Kilograms; the body's inertia follows its shapes at that mass. Values at or below zero are refused.
    float mass() const { return mass_; }
    void mass(float value);
    // Multiplies the world's gravity for this body.
    float gravityScale() const { return gravityScale_; }
    void gravityScale(float value);
    // Linear and angular damping.
    float drag() const { return drag_; }
    void drag(float value);
    float angularDrag() const { return angularDrag_; }
    void angularDrag(float value);
    bool freezeRotation() const { return freezeRotation_; }
    void freezeRotation(bool value);

    // World units per second, as of the last fixed step or the last write.
    Vector2 velocity() const;
    void velocity(Vector2 value);
    float angularVelocity() const;  // degrees per second
    void angularVelocity(float degrees);
    // A force in newtons, acting through the next fixed step (forces added before it sum).
    void AddForce(Vector2 force);
    Vector2 pendingForce() const { return force_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2DBodies;
    void Stop();

    float mass_ = 1.0f;
    float gravityScale_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;
    Vector2 velocity_;
    float angularVelocity_ = 0.0f;
    Vector2 force_;
    bool settingsChanged_ = true;
    b2Body* body_ = nullptr;
    Vector2 placedAt_;  // where the last step left it, to tell a move by hand
    float placedAngle_ = 0.0f;
    bool massDirty_ = true;
};

}  // namespace platform
