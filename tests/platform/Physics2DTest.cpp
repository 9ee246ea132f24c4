/*
 * Runs a real engine frame by frame to check trigger events, outline overlaps, point raycasts and
 * a camera conversion. A test places objects and steps a frame, and the ears on those objects
 * append the callbacks they get to the fixture's list. Most tests compare that list whole, so the
 * order of events counts as much as their content. Moves reach the triggers when a frame is
 * stepped, while the raycasts are asked directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/TriggerListener2D.h"
#include "platform/render/Camera.h"

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

namespace {

// Ears are made by AddComponent without arguments, so they reach the running test's list through
// this pointer. They use it without a null check, so frames may be stepped only between SetUp and
// TearDown.
std::vector<std::string>* journal = nullptr;

// Writes down what it hears: "Finder+Product" for an enter, "Finder-Product" for an exit.
class Ear : public platform::Component, public platform::TriggerListener2D {
public:
    std::function<void(platform::Collider2D*)> onEnter;

    void OnTriggerEnter2D(platform::Collider2D* other) override {
        journal->push_back(gameObject()->name() + "+" + other->gameObject()->name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit2D(platform::Collider2D* other) override {
        journal->push_back(gameObject()->name() + "-" + other->gameObject()->name());
    }
};

class Physics2DTest : public ::testing::Test {
protected:
    void SetUp() override { journal = &heard; }
    void TearDown() override { journal = nullptr; }

    GameObject* Box(const std::string& name, Vector3 at, bool trigger, Vector2 size = {1, 1}) {
        GameObject* go = GameObject::Create(name);
        go->transform()->position(at);
        auto* box = go->AddComponent<platform::BoxCollider2D>();
        box->size(size);
        box->isTrigger(trigger);
        go->AddComponent<Ear>();
        return go;
    }

    platform::Engine engine;
    std::vector<std::string> heard;
};

}  // namespace

TEST_F(Physics2DTest, TriggerAreasHearOverlapsBeginAndEndOnceEachInPairOrder) {
    GameObject* finder = Box("Finder", {0, 0, 0}, true, {2, 2});
    GameObject* product = Box("Product", {5, 0, 0}, false);
    GameObject* crate = Box("Crate", {-5, 0, 0}, false);
    engine.StepFrame(0.1);
    EXPECT_TRUE(heard.empty());

    product->transform()->position({1.4f, 0, 0});  // edges at 1 and 0.9: overlapping
    crate->transform()->position({-1.4f, 0, 0});
    engine.StepFrame(0.1);
    // Pairs come in order of creation, Product before Crate, and in each pair the earlier object
    // hears first. Only Finder is a trigger, yet the plain colliders hear the overlap too.
    EXPECT_EQ(heard, (std::vector<std::string>{"Finder+Product", "Product+Finder", "Finder+Crate", "Crate+Finder"}));

    heard.clear();
    engine.StepFrames(3, 0.1);  // still inside: nothing more
    EXPECT_TRUE(heard.empty());

    product->transform()->position({3, 0, 0});
    crate->SetActive(false);  // a deactivated collider leaves too
    engine.StepFrame(0.1);
    // The crate's own ear is asleep with its object; the finder still hears it go.
    EXPECT_EQ(heard, (std::vector<std::string>{"Finder-Product", "Product-Finder", "Finder-Crate"}));

    heard.clear();
    product->transform()->position({0, 0, 0});
    engine.StepFrame(0.1);
    platform::Object::Destroy(product);  // a destroyed one ends the pair silently
    engine.StepFrame(0.1);
    // Neither side gets an exit here, unlike the deactivation above, where the finder heard the
    // crate go.
    EXPECT_EQ(heard, (std::vector<std::string>{"Finder+Product", "Product+Finder"}));
    (void)finder;
}

TEST_F(Physics2DTest, ShapesOverlapByTheirTrueOutlines) {
    GameObject* ring = GameObject::Create("Ring");
    auto* circle = ring->AddComponent<platform::CircleCollider2D>();
    circle->radius(1.0f);
    circle->isTrigger(true);
    ring->AddComponent<Ear>();
    GameObject* plank = Box("Plank", {0, 1.65f, 0}, false);  // its lower edge at 1.15, clear of the circle
    engine.StepFrame(0.1);
    EXPECT_TRUE(heard.empty());
    // Half the diagonal of a unit box is about 0.707, so the corner lies at 1.65 - 0.707 = 0.943,
    // inside the radius of 1. The rotation alone makes the pair.
    plank->transform()->rotation(platform::Quaternion::Euler(0, 0, 45));  // a corner now reaches down to 0.94
    engine.StepFrame(0.1);
    EXPECT_EQ(heard.size(), 2u);

    heard.clear();
    GameObject* other = Box("Other", {0, -3, 0}, true);
    engine.StepFrame(0.1);
    other->transform()->position({0, -1.4f, 0});  // two trigger areas hear each other too
    engine.StepFrame(0.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"Ring+Other", "Other+Ring"}));
}

TEST_F(Physics2DTest, ACallbackMayDestroyWhatTheListStillNames) {
    GameObject* finder = Box("Finder", {0, 0, 0}, true, {4, 4});
    GameObject* a = Box("A", {0, 0, 0}, false);
    GameObject* b = Box("B", {0.5f, 0, 0}, false);
    // Finder+A is delivered first, so B is destroyed while its own enter from the same frame is
    // still waiting. The hook holds locals by reference and may run only during this test.
    finder->GetComponent<Ear>()->onEnter = [&](platform::Collider2D* other) {
        if (other->gameObject() == a) platform::Object::Destroy(b);
    };
    platform::LogCapture log;
    engine.StepFrame(0.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"Finder+A", "A+Finder"}));
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
}

TEST_F(Physics2DTest, APointRayAnswersEveryColliderUnderItFrontFirst) {
    // The lower z comes first. Back and AlsoBack share z 2, so creation order decides between
    // them, and AlsoBack shows that triggers are hit as well.
    GameObject* back = Box("Back", {0, 0, 2}, false, {4, 4});
    GameObject* front = Box("Front", {0, 0, -1}, false, {4, 4});
    GameObject* alsoBack = Box("AlsoBack", {0, 0, 2}, true, {4, 4});
    GameObject* elsewhere = Box("Elsewhere", {0, 0, -5}, false, {4, 4});
    elsewhere->layer(3);
    GameObject* far = Box("Far", {9, 0, -9}, false);
    std::vector<platform::RaycastHit2D> hits;
    // Each layer is one bit of the mask. Clearing bit 3 leaves out Elsewhere, whose z of -5 would
    // otherwise put it first.
    platform::Physics2D::RaycastAll({0.5f, 0.5f}, hits, ~(1 << 3));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->gameObject(), front);
    EXPECT_EQ(hits[1].collider->gameObject(), back);
    EXPECT_EQ(hits[2].collider->gameObject(), alsoBack);
    EXPECT_FLOAT_EQ(hits[0].point.x, 0.5f);
    EXPECT_FLOAT_EQ(hits[0].point.y, 0.5f);
    platform::Physics2D::RaycastAll({0.5f, 0.5f}, hits);
    EXPECT_EQ(hits.front().collider->gameObject(), elsewhere);
    front->GetComponent<platform::BoxCollider2D>()->enabled(false);
    // An old hit on Elsewhere or Front left in the reused list would come ahead of Back, so this
    // also shows that a call replaces the earlier hits.
    platform::Physics2D::RaycastAll({0.5f, 0.5f}, hits, 1 << 0);
    EXPECT_EQ(hits.front().collider->gameObject(), back);
    (void)far;
}

TEST_F(Physics2DTest, TheScreenPointOnTheNearClipPlane) {
    GameObject* go = GameObject::Create("Main Camera");
    go->transform()->position({2, 3, -10});
    auto* camera = go->AddComponent<platform::Camera>();
    camera->orthographicSize(9.6f);  // 100 logical pixels a unit
    // The point is 100 pixels right of and 100 above the screen centre (540, 960), which is one
    // unit each way at this scale. The camera's own place is added: 2 + 1 = 3 and 3 + 1 = 4.
    const Vector3 p = camera->ScreenToWorldPointAtNearClip({640, 1060});
    EXPECT_NEAR(p.x, 3.0f, 1e-4f);
    EXPECT_NEAR(p.y, 4.0f, 1e-4f);
    EXPECT_NEAR(p.z, -10.0f + camera->nearClipPlane(), 1e-4f);
}

TEST_F(Physics2DTest, ThePassFindsExactlyThePairsThatOverlap) {
    // A scatter of boxes and circles, some of them trigger areas, against a pair-by-pair check: a tall one and a
    // wide one, so the sweep runs along either axis.
    for (const bool tall : {true, false}) {
        heard.clear();
        std::vector<GameObject*> all;
        uint32_t seed = 12345;
        const auto next = [&seed] {
            // Unsigned arithmetic wraps at 2^32, and the top 24 bits fit a float exactly, so a
            // draw is at least 0 and below 1. The first seed becomes 87628868, giving 342300 /
            // 16777216, about 0.0204.
            seed = seed * 1664525u + 1013904223u;
            return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
        };
        for (int i = 0; i < 60; ++i) {
            GameObject* go = GameObject::Create("C" + std::to_string(i));
            const float x = next() * 8.0f - 4.0f, y = next() * 30.0f - 15.0f;
            go->transform()->position(tall ? Vector3(x, y, 0) : Vector3(y, x, 0));
            go->transform()->rotation(platform::Quaternion::Euler(0, 0, next() * 90.0f));
            platform::Collider2D* collider = nullptr;
            if (i % 3 == 0) {
                auto* circle = go->AddComponent<platform::CircleCollider2D>();
                circle->radius(0.3f + next());
                collider = circle;
            } else {
                auto* box = go->AddComponent<platform::BoxCollider2D>();
                box->size({0.5f + next() * 2.0f, 0.5f + next()});
                collider = box;
            }
            collider->isTrigger(i % 4 == 0);
            go->AddComponent<Ear>();
            all.push_back(go);
        }
        engine.StepFrame(0.1);
        std::vector<std::string> expected;
        for (size_t i = 0; i < all.size(); ++i) {
            for (size_t j = i + 1; j < all.size(); ++j) {
                const auto* a = all[i]->GetComponent<platform::Collider2D>();
                const auto* b = all[j]->GetComponent<platform::Collider2D>();
                // The colliders' own overlap test decides what is expected, so this judges which
                // pairs the frame finds and in what order, not the geometry. Two plain colliders
                // that overlap report nothing.
                if ((a->isTrigger() || b->isTrigger()) && a->Overlaps(*b)) {
                    expected.push_back(all[i]->name() + "+" + all[j]->name());
                    expected.push_back(all[j]->name() + "+" + all[i]->name());
                }
            }
        }
        // Without this, a scatter with no overlaps would pass by comparing two empty lists.
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(heard, expected);  // and in pair order
        for (GameObject* go : all) platform::Object::Destroy(go);
        engine.StepFrame(0.1);
    }
}
