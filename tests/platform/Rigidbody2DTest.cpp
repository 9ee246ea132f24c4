/*
 * Runs small 2D scenes at one fixed step per frame and checks where bodies end up and which
 * contacts are reported. Ball makes a moving body and Floor a fixed collider without one; both
 * carry an Ear that writes into the shared list, so the order of entries is the order of
 * notification. Steps acts on the current engine, which lets a test build a fresh one in an inner
 * scope and use the same helpers. Expected numbers assume a fixed step of 0.02 s.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/physics2d/CollisionListener2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/physics2d/TriggerListener2D.h"

using platform::GameObject;
using platform::Rigidbody2D;
using platform::Vector2;
using platform::Vector3;

namespace {

// Writes down "Self>Other" for each contact begun and "Self+Other" for each trigger overlap begun.
class Ear : public platform::Component, public platform::CollisionListener2D, public platform::TriggerListener2D {
public:
    // Both handlers use this pointer without a check, so it must be set before the first step.
    // Ball and Floor do so as they add the component.
    std::vector<std::string>* heard = nullptr;
    platform::Collision2D last;

    void OnCollisionEnter2D(const platform::Collision2D& collision) override {
        // Kept as a copy, because the test looks at it after the step that delivered it.
        last = collision;
        heard->push_back(gameObject()->name() + ">" + collision.collider->gameObject()->name());
    }
    void OnTriggerEnter2D(platform::Collider2D* other) override {
        heard->push_back(gameObject()->name() + "+" + other->gameObject()->name());
    }
};

class Rigidbody2DTest : public ::testing::Test {
protected:
    GameObject* Ball(const std::string& name, Vector3 at, float radius = 0.25f) {
        GameObject* go = GameObject::Create(name);
        go->transform()->position(at);
        go->AddComponent<platform::CircleCollider2D>()->radius(radius);
        go->AddComponent<Rigidbody2D>();
        go->AddComponent<Ear>()->heard = &heard;
        return go;
    }
    GameObject* Floor(const std::string& name, Vector3 at, Vector2 size = {20, 1}) {
        GameObject* go = GameObject::Create(name);
        go->transform()->position(at);
        // No Rigidbody2D is added, which makes the collider fixed. The box is centred on its
        // position, so a height of 1 placed at y -0.5 has its surface at 0.
        go->AddComponent<platform::BoxCollider2D>()->size(size);
        go->AddComponent<Ear>()->heard = &heard;
        return go;
    }
    // One fixed step per frame, on whichever engine is current (a case may build its own).
    void Steps(int count) { platform::Engine::Get().StepFrames(count, platform::Time::fixedDeltaTime()); }

    platform::Engine engine;
    std::vector<std::string> heard;
};

}  // namespace

TEST_F(Rigidbody2DTest, GravityPullsEachBodyByItsScaleOnGameTime) {
    Rigidbody2D* free = Ball("Free", {0, 0, 3})->GetComponent<Rigidbody2D>();
    Rigidbody2D* floating = Ball("Floating", {5, 0, 0})->GetComponent<Rigidbody2D>();
    floating->gravityScale(0.0f);
    Steps(50);  // one second
    EXPECT_NEAR(free->velocity().y, -9.81f, 0.01f);
    // The exact fall is 4.905, but stepping adds a little: with speed updated before position it
    // is 9.81 * 0.02 * 0.02 * (1 + 2 + ... + 50), about 5.0. The tolerance leaves room for that.
    EXPECT_NEAR(free->transform()->position().y, -4.9f, 0.15f);
    EXPECT_FLOAT_EQ(free->transform()->position().z, 3.0f);  // depth is the drawing's, not the solver's
    EXPECT_EQ(floating->transform()->position(), Vector3(5, 0, 0));

    // Without gravity the speed stays constant, so any difference after the pause would come from
    // the pause itself.
    platform::Physics2D::gravity({0, 0});
    const Vector2 v = free->velocity();
    platform::Time::timeScale(0.0f);  // a paused game holds still
    const Vector3 at = free->transform()->position();
    Steps(10);
    EXPECT_EQ(free->transform()->position(), at);
    platform::Time::timeScale(1.0f);
    Steps(10);
    EXPECT_NEAR(free->velocity().y, v.y, 1e-4f);
}

TEST_F(Rigidbody2DTest, AForceActsThroughOneStepByTheMass) {
    Rigidbody2D* light = Ball("Light", {0, 0, 0})->GetComponent<Rigidbody2D>();
    Rigidbody2D* heavy = Ball("Heavy", {5, 0, 0})->GetComponent<Rigidbody2D>();
    for (Rigidbody2D* body : {light, heavy}) body->gravityScale(0.0f);
    heavy->mass(2.0f);
    // The mass stays at 2, which the speed of heavy confirms below: 10 / 2 * 0.02 = 0.1, half of
    // the 0.2 that light reaches.
    heavy->mass(-1.0f);  // refused
    Steps(1);
    light->AddForce({10, 0});
    light->AddForce({0, 5});  // forces before a step add up
    heavy->AddForce({10, 0});
    Steps(1);
    EXPECT_NEAR(light->velocity().x, 10.0f * 0.02f, 1e-5f);
    EXPECT_NEAR(light->velocity().y, 5.0f * 0.02f, 1e-5f);
    EXPECT_NEAR(heavy->velocity().x, 10.0f / 2.0f * 0.02f, 1e-5f);
    Steps(1);  // spent: the speed now holds
    EXPECT_NEAR(light->velocity().x, 10.0f * 0.02f, 1e-5f);
}

TEST_F(Rigidbody2DTest, BothSidesHearAContactOnceWhenItBegins) {
    GameObject* ball = Ball("Ball", {0, 2, 0});
    Floor("Floor", {0, -0.5f, 0});
    // The ball's centre falls 1.75 before touching, which takes about 0.6 s of these 2 s. It then
    // lies on the floor for the rest, and that lasting contact must add no further entries.
    Steps(100);
    EXPECT_EQ(heard, (std::vector<std::string>{"Ball>Floor", "Floor>Ball"}));  // the earlier-made first
    const platform::Collision2D& seen = ball->GetComponent<Ear>()->last;
    // Seen from the listener, otherRigidbody is its own body and rigidbody is that of the object
    // it met.
    EXPECT_EQ(seen.otherRigidbody, ball->GetComponent<Rigidbody2D>());
    EXPECT_EQ(seen.rigidbody, nullptr);  // the floor is fixed
    // Falling 1.75 gives sqrt(2 * 9.81 * 1.75), about 5.9. The value is the other side's velocity
    // minus the listener's, hence positive for a ball moving down.
    EXPECT_GT(seen.relativeVelocity.y, 5.0f);  // the floor came up at the falling ball
    // At rest on the floor, its surface at 0 (the solver keeps a thin skin between shapes).
    EXPECT_NEAR(ball->transform()->position().y, 0.25f, 0.02f);
    EXPECT_NEAR(ball->GetComponent<Rigidbody2D>()->velocity().y, 0.0f, 0.01f);
}

TEST_F(Rigidbody2DTest, BouncinessAndFrictionArePerCollider) {
    struct Case {
        float bounciness, friction;
        bool bouncesHigh, slides;
    };
    // One scene tests two properties at a time: the ball shows bounciness by its height, the slab
    // shows friction by its remaining speed.
    for (const Case& c : {Case{0.0f, 0.0f, false, true}, Case{1.0f, 1.0f, true, false}}) {
        // Becomes the current engine for this pass, so the objects and steps below belong to it
        // and the next case starts from an empty scene.
        platform::Engine fresh;
        heard.clear();
        GameObject* ball = Ball("Ball", {0, 3, 0});
        ball->GetComponent<platform::CircleCollider2D>()->bounciness(c.bounciness);
        GameObject* slab = GameObject::Create("Slab");
        slab->transform()->position({10, 0.5f, 0});
        slab->AddComponent<platform::BoxCollider2D>()->friction(c.friction);
        // Without this, friction at the base could tip the slab over instead of just slowing it.
        slab->AddComponent<Rigidbody2D>()->freezeRotation(true);
        Floor("Floor", {0, -0.5f, 0}, {40, 1})->GetComponent<platform::BoxCollider2D>()->friction(c.friction);
        // Lets the slab settle on the floor before it is pushed.
        Steps(20);
        slab->GetComponent<Rigidbody2D>()->velocity({4, 0});
        float highest = 0.0f;
        bool landed = false;
        for (int i = 0; i < 150; ++i) {
            Steps(1);
            const float y = ball->transform()->position().y;
            if (y < 0.5f) landed = true;
            // Heights count only after landing. The ball is still near 2.2 when the loop starts,
            // which would already pass for a high bounce.
            if (landed) highest = std::max(highest, y);
        }
        EXPECT_EQ(highest > 2.0f, c.bouncesHigh) << c.bounciness;
        // With friction 1 the slab loses about 9.81 per second and stops within half a second.
        // Without friction it keeps its 4 and may slide past the floor's edge at x 20, which
        // leaves the horizontal speed unchanged.
        const float slid = slab->GetComponent<Rigidbody2D>()->velocity().x;
        EXPECT_EQ(slid > 3.0f, c.slides) << c.friction << " " << slid;
    }
}

TEST_F(Rigidbody2DTest, APooledBodyComesBackAtRestWhereItIsPut) {
    GameObject* ball = Ball("Ball", {0, 0, 0});
    auto* body = ball->GetComponent<Rigidbody2D>();
    Steps(20);
    // No step follows before the deactivation, so this force is still pending and has to be
    // discarded with the speed. Left over, it would add 100 * 0.02 = 2 to the horizontal speed on
    // return.
    body->AddForce({100, 0});
    ball->SetActive(false);
    EXPECT_EQ(body->velocity(), Vector2());
    EXPECT_EQ(body->pendingForce(), Vector2());
    Steps(5);
    ball->transform()->position({3, 7, 0});
    ball->SetActive(true);
    Steps(1);
    EXPECT_NEAR(ball->transform()->position().x, 3.0f, 1e-5f);
    EXPECT_NEAR(body->velocity().y, -9.81f * 0.02f, 1e-4f);  // one step of fall from rest

    // Moved by hand while it falls: it goes on from there, keeping its speed.
    ball->transform()->position({-2, 1, 0});
    Steps(1);
    EXPECT_NEAR(ball->transform()->position().x, -2.0f, 1e-5f);
    // Being below 1 after a single step shows that the body went on falling from the new place.
    EXPECT_LT(ball->transform()->position().y, 1.0f);
}

TEST_F(Rigidbody2DTest, AScaledShapeAndAParentsMoveReachTheSolver) {
    // A fixed pin under a board that is placed and scaled after the pin was made.
    GameObject* board = GameObject::Create("Board");
    GameObject* pin = GameObject::Create("Pin");
    pin->transform()->SetParent(board->transform(), false);
    pin->AddComponent<platform::CircleCollider2D>()->radius(0.1f);
    GameObject* ball = Ball("Ball", {4.0f, 3, 0}, 0.2f);
    // This step gives the solver the pin at its old place and size, so the change below has to
    // reach a shape that already exists.
    Steps(1);
    board->transform()->position({4.0f, 0, 0});
    board->transform()->localScale({8, 8, 1});  // the pin is now 0.8 across, right under the ball
    Steps(60);
    // The scale makes the pin's radius 0.1 * 8 = 0.8, so the ball of radius 0.2 meets its top with
    // the centre at 1.0. Unscaled, that would be 0.3, and a pin left at x 0 would be missed
    // altogether.
    EXPECT_GT(ball->transform()->position().y, 0.8f);  // it stopped on the pin (or rolled off it, above 0)
    EXPECT_EQ(heard, (std::vector<std::string>{"Ball>Pin"}));  // the pin has no ear; the ball hears it
}

TEST_F(Rigidbody2DTest, TriggerAreasSeeTheBodiesWhereTheStepLeftThem) {
    GameObject* area = GameObject::Create("Box");
    area->transform()->position({0, -3, 0});
    auto* trigger = area->AddComponent<platform::BoxCollider2D>();
    trigger->size({4, 1});
    trigger->isTrigger(true);
    area->AddComponent<Ear>()->heard = &heard;
    GameObject* ball = Ball("Ball", {0, 0, 0});
    // The area spans y -3.5 to -2.5, and the ball falls about 5 in this second, so it enters and
    // leaves again.
    Steps(50);
    EXPECT_EQ(heard, (std::vector<std::string>{"Box+Ball", "Ball+Box"}));  // and it fell through: no contact
    EXPECT_LT(ball->transform()->position().y, -4.0f);
}

TEST_F(Rigidbody2DTest, TheSameSceneOnTheSameClockTakesTheSamePath) {
    // Positions are copied out before returning, since the engine and its objects end with the
    // lambda.
    const auto run = [this] {
        platform::Engine fresh;
        heard.clear();
        std::vector<GameObject*> balls;
        // Each ball starts 0.05 further right and 1 higher than the one before, so they fall onto
        // pins and each other. Such a scene magnifies the smallest difference between runs.
        for (int i = 0; i < 6; ++i) balls.push_back(Ball("Ball", {0.05f * static_cast<float>(i), 2.0f + i, 0}));
        for (int i = 0; i < 5; ++i) {
            GameObject* pin = GameObject::Create("Pin");
            pin->transform()->position({-1.0f + 0.5f * static_cast<float>(i), 0, 0});
            pin->AddComponent<platform::CircleCollider2D>()->radius(0.1f);
        }
        Floor("Floor", {0, -3, 0});
        Steps(150);
        std::vector<Vector3> at;
        for (GameObject* ball : balls) at.push_back(ball->transform()->position());
        return at;
    };
    const std::vector<Vector3> first = run();
    // Compared without a tolerance: the paths must match exactly, not just closely.
    EXPECT_EQ(run(), first);
}

TEST_F(Rigidbody2DTest, AListenerMayDestroyTheOtherSide) {
    struct Breaker : platform::Component, platform::CollisionListener2D {
        void OnCollisionEnter2D(const platform::Collision2D& collision) override {
            platform::Object::Destroy(collision.collider->gameObject());
        }
    };
    GameObject* ball = Ball("Ball", {0, 1, 0});
    // Added after the Ear that Ball attaches, so the ball's contact is written down before the
    // floor is destroyed.
    ball->AddComponent<Breaker>();
    Floor("Floor", {0, -0.5f, 0});
    Steps(60);
    EXPECT_EQ(heard, (std::vector<std::string>{"Ball>Floor"}));  // the ball hears first; the floor is gone then
    Steps(60);  // nothing holds it up now
    EXPECT_LT(ball->transform()->position().y, -2.0f);
}
