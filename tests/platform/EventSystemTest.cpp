#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using platform::EventSystem;
using platform::GameObject;
using platform::Input;
using platform::Vector2;
using platform::Vector3;

namespace {

// What world input does with the pointer: leaves it to the UI when it is over UI, else taps the collider under
// it through the main camera.
class WorldTaps : public platform::Component {
public:
    std::vector<platform::Collider2D*> taps;

protected:
    void Update() override {
        if (!Input::GetMouseButtonDown(0) || EventSystem::IsPointerOverUI()) return;
        const Vector3 world = platform::Camera::main()->ScreenToWorldPoint(Input::mousePosition());
        if (platform::Collider2D* hit = platform::Physics2D::OverlapPoint(Vector2(world.x, world.y)))
            taps.push_back(hit);
    }
};

class EventSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag("MainCamera");
        cam->transform()->position(Vector3(0, 0, -10));
        cam->AddComponent<platform::Camera>()->orthographicSize(9.6f);  // 100 pixels a unit; origin mid-screen
        world = GameObject::Create("Truck");
        world->AddComponent<platform::BoxCollider2D>()->size(Vector2(4, 4));
        taps = GameObject::Create("Input")->AddComponent<WorldTaps>();

        canvas = GameObject::CreateWith<platform::RectTransform>("Canvas");
        canvas->AddComponent<platform::Canvas>();
        button = MakeButton(canvas, Vector2(540, 960), Vector2(200, 100));
        button->onClick().AddListener([this] { ++clicks; });
    }

    static platform::Button* MakeButton(GameObject* parent, Vector2 centre, Vector2 size) {
        GameObject* go = GameObject::CreateWith<platform::RectTransform>("Button", parent->transform());
        auto* rt = static_cast<platform::RectTransform*>(go->transform());
        rt->anchorMin({0, 0});
        rt->anchorMax({0, 0});
        rt->sizeDelta(size);
        rt->anchoredPosition(centre);
        auto* image = go->AddComponent<platform::Image>();
        auto* b = go->AddComponent<platform::Button>();
        b->targetGraphic(image);
        return b;
    }

    void Click(Vector2 at) {
        Input::FeedPointerButton(0, true, at);
        Input::FeedPointerButton(0, false, at);
        engine.StepFrames(2);
    }

    platform::Engine engine;
    GameObject* world = nullptr;
    GameObject* canvas = nullptr;
    WorldTaps* taps = nullptr;
    platform::Button* button = nullptr;
    int clicks = 0;
};

TEST_F(EventSystemTest, AClickOnAButtonOverAWorldObjectReachesOnlyTheButton) {
    Click({540, 960});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(taps->taps.empty());
    // The truck is under the button all the same: it is the UI-first rule that kept the tap from it.
    EXPECT_EQ(platform::Physics2D::OverlapPoint(Vector2(0, 0)), world->GetComponent<platform::Collider2D>());

    // Beside the button the same truck takes the tap, and the button hears nothing.
    Click({540 + 150, 960});
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(taps->taps.size(), 1u);
    EXPECT_EQ(taps->taps[0]->gameObject(), world);
}

TEST_F(EventSystemTest, AButtonClicksOnlyWhenPressAndReleaseBothLandOnIt) {
    Input::FeedPointerButton(0, true, {540, 960});
    engine.StepFrame();
    EXPECT_EQ(button->state(), platform::Button::State::Pressed);
    EXPECT_EQ(EventSystem::pressedButton(), button);
    Input::FeedPointerButton(0, false, {100, 100});  // dragged off before letting go
    engine.StepFrame();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->state(), platform::Button::State::Normal);
    EXPECT_EQ(EventSystem::pressedButton(), nullptr);

    button->interactable(false);
    Click({540, 960});
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, HitsFollowTheDrawingOrderFrontFirstAndHonourRaycastTargets) {
    // A later sibling draws over the button; a canvas of higher order over the whole first canvas.
    platform::Button* cover = MakeButton(canvas, Vector2(540, 960), Vector2(50, 50));
    GameObject* popup = GameObject::CreateWith<platform::RectTransform>("Popup");
    popup->AddComponent<platform::Canvas>()->sortingOrder(5);
    platform::Button* top = MakeButton(popup, Vector2(540, 960), Vector2(10, 10));

    std::vector<platform::Graphic*> hits;
    EventSystem::RaycastAll({540, 960}, hits);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0], top->targetGraphic());
    EXPECT_EQ(hits[1], cover->targetGraphic());
    EXPECT_EQ(hits[2], button->targetGraphic());

    top->targetGraphic()->raycastTarget(false);
    cover->gameObject()->SetActive(false);
    EXPECT_EQ(EventSystem::Raycast({540, 960}), button->targetGraphic());
    EXPECT_FALSE(EventSystem::IsPointerOverUI({540 + 150, 960}));
    popup->GetComponent<platform::Canvas>()->enabled(false);
    top->targetGraphic()->raycastTarget(true);
    EXPECT_EQ(EventSystem::Raycast({540, 960}), button->targetGraphic());
}

// A label scaled to nothing (a hidden tab caption) must not catch presses anywhere on the screen.
TEST_F(EventSystemTest, AGraphicScaledToNothingTakesNoPress) {
    platform::Button* cover = MakeButton(canvas, Vector2(100, 100), Vector2(50, 50));
    cover->transform()->localScale(platform::Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(EventSystem::Raycast({540, 960}), button->targetGraphic());
    EXPECT_EQ(EventSystem::Raycast({100, 100}), nullptr);
}

TEST_F(EventSystemTest, CollidersAnswerPointsInsideTheirTrueShape) {
    GameObject* wheel = GameObject::Create("Wheel");
    wheel->transform()->position(Vector3(10, 0, 0));
    wheel->transform()->localScale(Vector3(2, 2, 1));
    wheel->AddComponent<platform::CircleCollider2D>()->radius(1);
    GameObject* turned = GameObject::Create("Turned");
    turned->transform()->position(Vector3(-10, 0, 0));
    turned->transform()->eulerAngles(Vector3(0, 0, 45));
    turned->AddComponent<platform::BoxCollider2D>()->size(Vector2(2, 2));
    turned->layer(3);

    EXPECT_NE(platform::Physics2D::OverlapPoint({11.9f, 0}), nullptr);
    EXPECT_EQ(platform::Physics2D::OverlapPoint({11.5f, 1.5f}), nullptr);  // in the box around it, not the circle
    EXPECT_NE(platform::Physics2D::OverlapPoint({-10, 1.3f}), nullptr);    // the turned box's corner reaches up
    EXPECT_EQ(platform::Physics2D::OverlapPoint({-9.1f, 0.9f}), nullptr);
    EXPECT_EQ(platform::Physics2D::OverlapPoint({-10, 1.3f}, 1 << 0), nullptr);  // not among the asked layers
    world->GetComponent<platform::Collider2D>()->enabled(false);
    EXPECT_EQ(platform::Physics2D::OverlapPoint({0, 0}), nullptr);
}

}  // namespace
