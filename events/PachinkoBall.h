#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/WeakRef.h"
#include "platform/physics2d/CollisionListener2D.h"
#include "tables/BallType.h"

namespace platform {
class Rigidbody2D;
class SpriteRenderer;
}  // namespace platform

// A ball of the pachinko board, pooled as "PachinkoBall" in "Pool_Actor". Its type sets its mass, size and
// sprite; a ball resting still on a pin is kicked off it at its next contact.
class PachinkoBall : public platform::Component, public platform::CollisionListener2D {
public:
    static constexpr float rbMass = 0.9f;
    static constexpr float BIG_MASS = 1.17f;
    static constexpr float BIG_SCALE = 1.3f;
    static constexpr float KICK = 50.0f;
    static constexpr float STILL_SPEED = 0.005f;
    static constexpr float ESCAPE_Y = -1.0f;

    BallType type = BallType::X1;
    platform::WeakRef<platform::Rigidbody2D> rb;
    platform::WeakRef<platform::SpriteRenderer> render;

    // Type, local position, scale and mass, sprite, and the spawn sound.
    void Activate(const platform::Vector3& pos, BallType ballType);
    // Sets the mass and answers the scale; a value outside X1 to X3 throws std::out_of_range naming "type".
    platform::Vector3 SetScale(BallType ballType);
    // Below the board's lower edge: it has left the board.
    bool IsEscapeBall() const;
    // The sprite of each kind, as the manifest names it; outside X1 to X3 std::out_of_range naming "type".
    static const char* SpriteName(BallType ballType);
    int GetBallTypeRatio() const { return static_cast<int>(type); }

    void OnEnter() {}
    // Back to X1 at scale 1, then to the pool.
    void OnExit();
    void OnCollisionEnter2D(const platform::Collision2D& collision) override;

protected:
    void Awake() override;
};
