/*
 * Keeps a body's settings, velocity and summed force as plain members, so they can be set whether
 * or not a Box2D body exists. Changed settings raise a flag and leave the body alone, while
 * velocity writes also go straight to body_ when there is one.
 */
#include "platform/physics2d/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "platform/physics2d/Physics2DBodies.h"

namespace platform {

namespace {
constexpr float RIGIDBODY2D_DEG_TO_RAD = 3.14159265358979f / 180.0f;
}

void Rigidbody2D::mass(float value) {
    // The negated test also refuses NaN, which fails every comparison.
    if (!(value > 0.0f)) return;
    mass_ = value;
    massDirty_ = true;
}

void Rigidbody2D::gravityScale(float value) {
    gravityScale_ = value;
    settingsChanged_ = true;
}

void Rigidbody2D::drag(float value) {
    drag_ = value < 0.0f ? 0.0f : value;
    settingsChanged_ = true;
}

void Rigidbody2D::angularDrag(float value) {
    angularDrag_ = value < 0.0f ? 0.0f : value;
    settingsChanged_ = true;
}

void Rigidbody2D::freezeRotation(bool value) {
    freezeRotation_ = value;
    settingsChanged_ = true;
}

Vector2 Rigidbody2D::velocity() const { return velocity_; }

void Rigidbody2D::velocity(Vector2 value) {
    velocity_ = value;
    if (body_) body_->SetLinearVelocity(b2Vec2(value.x, value.y));
}

float Rigidbody2D::angularVelocity() const { return angularVelocity_; }

void Rigidbody2D::angularVelocity(float degrees) {
    angularVelocity_ = degrees;
    // Box2D turns in radians per second, so 90 degrees go in as about 1.571; the member stays in
    // degrees.
    if (body_) body_->SetAngularVelocity(degrees * RIGIDBODY2D_DEG_TO_RAD);
}

void Rigidbody2D::AddForce(Vector2 force) { force_ = force_ + force; }

void Rigidbody2D::OnEnable() { Physics2DBodies::Enrol(this); }

void Rigidbody2D::OnDisable() {
    Physics2DBodies::Leave(this);
    Stop();
}

void Rigidbody2D::Stop() {
    velocity_ = Vector2();
    angularVelocity_ = 0.0f;
    force_ = Vector2();
    settingsChanged_ = true;
    massDirty_ = true;
}

}  // namespace platform
