/*
 * Prepares a pooled ball for one drop and gets it moving again when it stalls on a pin. Activate
 * runs once the ball is out of the pool and takes what depends on the ball type from SetScale and
 * SpriteName. OnExit resets type and size and hands the ball back to the pool.
 */
#include "events/PachinkoBall.h"

#include <stdexcept>

#include "flow/PoolManager.h"
#include "flow/PoolName.h"
#include "flow/SoundManager.h"
#include "core/Rands.h"
#include "flow/SpriteByName.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include <string>

void PachinkoBall::Awake() {
    if (!rb) rb = GetComponent<platform::Rigidbody2D>();
    if (!render) render = GetComponent<platform::SpriteRenderer>();
}

void PachinkoBall::Activate(const platform::Vector3& pos, BallType ballType) {
    type = ballType;
    transform()->localPosition(pos);
    transform()->localScale(SetScale(ballType));
    if (platform::SpriteRenderer* renderer = render.get()) {
        renderer->sprite(LoadSpriteByName(SpriteName(ballType)));
    }
    if (SoundManager* sound = SoundManager::Instance()) {
        static const std::string spawnSfx = "Sound_Sfx_Pachinko_SpawnBall";  // longer than a string holds in place
        sound->PlaySfx(spawnSfx);
    }
}

// Besides answering the scale it changes the body's mass: X1 weighs 0.9 at scale 1, X2 and X3
// weigh 1.17 (0.9 x 1.3) at scale 1.3.
platform::Vector3 PachinkoBall::SetScale(BallType ballType) {
    float mass = 0.0f;
    float scale = 0.0f;
    switch (ballType) {
        case BallType::X1:
            mass = rbMass;
            scale = 1.0f;
            break;
        case BallType::X2:
        case BallType::X3:
            mass = BIG_MASS;
            scale = BIG_SCALE;
            break;
        default:
            throw std::out_of_range("type");
    }
    if (platform::Rigidbody2D* body = rb.get()) body->mass(mass);
    return {scale, scale, scale};
}

const char* PachinkoBall::SpriteName(BallType ballType) {
    switch (ballType) {
        case BallType::X1: return "ball_bronze";
        case BallType::X2: return "ball_gold";
        case BallType::X3: return "ball_ranbow";
    }
    throw std::out_of_range("type");
}

// The balls' holder sits at the board's origin, so local y is in board units; the gift boxes are
// centred at -0.86, above this limit.
bool PachinkoBall::IsEscapeBall() const { return transform()->localPosition().y < ESCAPE_Y; }

void PachinkoBall::OnExit() {
    type = BallType::X1;
    transform()->localScale(platform::Vector3::one());
    PoolManager::Despawn(PoolName::Actor, this);
}

void PachinkoBall::OnCollisionEnter2D(const platform::Collision2D& collision) {
    (void)collision;
    platform::Rigidbody2D* body = rb.get();
    if (body == nullptr) return;
    const float vx = body->velocity().x;
    if (vx < -STILL_SPEED || vx > STILL_SPEED) return;
    // Resting on a pin top: pushed off diagonally, up and right two times in three.
    const float f = Rands::GetRandBool() ? -KICK : KICK;
    // The old velocity is cleared first so that the kick alone sets the direction; both axes get
    // the same f, hence the diagonal.
    body->velocity({0.0f, 0.0f});
    body->AddForce({f, f});
}
