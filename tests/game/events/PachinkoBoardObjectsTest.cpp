/*
 * Checks pooled balls and a pin one at a time, by calling their handlers directly instead of
 * letting them collide. Ball tests spawn from the pool, provoke a state and read rigidbody,
 * transform and sprite back. The pin test also runs frames, since a flash ends by time.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/Rands.h"
#include "events/PachinkoBall.h"
#include "events/PachinkoPin.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/game/events/PachinkoWorld.h"

using namespace pachinkotest;

namespace {

class PachinkoBoardObjectsTest : public PachinkoWorld {
protected:
    PachinkoBall* Take() {
        return PoolManager::Spawn<PachinkoBall>("PachinkoBall", PoolName::Actor, nullptr);
    }
    // Yields an empty name for a missing renderer or sprite, so a find on it misses and the
    // expectation fails instead of the test crashing.
    static std::string SpriteOf(const platform::SpriteRenderer* r) {
        return r != nullptr && r->sprite() != nullptr ? r->sprite()->name() : std::string();
    }
};

}  // namespace

TEST_F(PachinkoBoardObjectsTest, ABallTakesMassScaleAndSpriteByTypeAndComesBackAsX1) {
    struct Case {
        BallType type;
        float mass, scale;
        const char* sprite;
    };
    // X2 and X3 share scale 1.3 and mass 0.9 x 1.3 = 1.17; the sprite and the ratio tell them
    // apart.
    for (const Case& c : {Case{BallType::X1, 0.9f, 1.0f, "ball_bronze"}, Case{BallType::X2, 1.17f, 1.3f, "ball_gold"},
                          Case{BallType::X3, 1.17f, 1.3f, "ball_ranbow"}}) {
        PachinkoBall* ball = Take();
        ASSERT_NE(ball, nullptr);
        ball->Activate({0.1f, 0.2f, 0.0f}, c.type);
        EXPECT_FLOAT_EQ(ball->rb->mass(), c.mass);
        EXPECT_FLOAT_EQ(ball->transform()->localScale().x, c.scale);
        EXPECT_NE(SpriteOf(ball->render.get()).find(c.sprite), std::string::npos) << SpriteOf(ball->render.get());
        EXPECT_EQ(ball->GetBallTypeRatio(), static_cast<int>(c.type));
        ball->OnExit();
        EXPECT_EQ(ball->type, BallType::X1);
        EXPECT_EQ(ball->transform()->localScale(), platform::Vector3::one());
        EXPECT_FALSE(ball->gameObject()->activeSelf());
    }
    PachinkoBall* ball = Take();
    EXPECT_THROW(ball->SetScale(static_cast<BallType>(4)), std::out_of_range);
    // The limit is exclusive: -1.01 is past it, -1.0 itself still counts as on the board.
    ball->transform()->localPosition({0, -1.01f, 0});
    EXPECT_TRUE(ball->IsEscapeBall());
    ball->transform()->localPosition({0, -1.0f, 0});
    EXPECT_FALSE(ball->IsEscapeBall());
}

TEST_F(PachinkoBoardObjectsTest, ABallRestingStillIsKickedDiagonallyByTheDraw) {
    PachinkoBall* ball = Take();
    platform::Rigidbody2D* body = ball->rb.get();
    for (int seed : {1, 2, 3, 4, 5, 6}) {
        // Peeks at the draw the ball will make: the same seed is set again below, so the handler's
        // first draw gives the same sign. A draw added ahead of it in the handler would break
        // this.
        Rands::SetSeed(seed);
        const float f = Rands::GetRandBool() ? -50.0f : 50.0f;
        Rands::SetSeed(seed);
        // Forces pile up while no physics step runs, so the last kick is cancelled by its
        // opposite.
        body->AddForce(-body->pendingForce());
        body->velocity({0.005f, -0.3f});  // the edge of still counts as still
        ball->OnCollisionEnter2D(platform::Collision2D{});
        EXPECT_EQ(body->velocity(), platform::Vector2());
        // One draw serves both axes, so the kick is (50, 50) or (-50, -50), never mixed signs.
        EXPECT_EQ(body->pendingForce(), platform::Vector2(f, f)) << seed;
    }
    body->AddForce(-body->pendingForce());
    body->velocity({0.2f, -1.0f});  // a moving ball is left alone
    ball->OnCollisionEnter2D(platform::Collision2D{});
    EXPECT_EQ(body->pendingForce(), platform::Vector2());
    EXPECT_EQ(body->velocity(), platform::Vector2(0.2f, -1.0f));
}

TEST_F(PachinkoBoardObjectsTest, APinFlashesFromItsLastHit) {
    platform::GameObject* go = platform::GameObject::Create("Pin");
    go->AddComponent<platform::SpriteRenderer>();
    auto* pin = go->AddComponent<PachinkoPin>();
    EXPECT_NE(SpriteOf(pin->spriteRenderer.get()).find("Pin_1"), std::string::npos);
    pin->OnCollisionEnter2D(platform::Collision2D{});
    EXPECT_NE(SpriteOf(pin->spriteRenderer.get()).find("Pin_2"), std::string::npos);
    Step(0.15f);
    pin->OnCollisionEnter2D(platform::Collision2D{});  // restarts the flash
    // Now 0.30 s after the first hit but 0.15 s after the second, so still lit because the time
    // was restarted. The next 0.1 s makes 0.25 s, by which the flash is over.
    Step(0.15f);
    EXPECT_NE(SpriteOf(pin->spriteRenderer.get()).find("Pin_2"), std::string::npos);
    Step(0.1f);
    EXPECT_NE(SpriteOf(pin->spriteRenderer.get()).find("Pin_1"), std::string::npos);
}
