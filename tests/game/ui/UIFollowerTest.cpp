#include "ui/hud/UIFollower.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "support/FreshEngineTest.h"

namespace {

platform::Camera* CameraAt(const char* name, platform::Vector3 at, float size) {
    auto* go = platform::GameObject::Create(name);
    go->transform()->position(at);
    auto* cam = go->AddComponent<platform::Camera>();
    cam->orthographicSize(size);
    return cam;
}

// The world camera sees 2.8125 x 5 units each side of (0, 0) on the 9:16 screen; the HUD camera twice as much
// around (100, 0).
class UIFollowerTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        world = CameraAt("World", {0, 0, -10}, 5);
        hudCam = CameraAt("Hud", {100, 0, -10}, 10);
        follower = Place<UI::UIFollower>("Element");
        target = platform::GameObject::Create("Target")->transform();
    }
    platform::Camera* world = nullptr;
    platform::Camera* hudCam = nullptr;
    UI::UIFollower* follower = nullptr;
    platform::Transform* target = nullptr;
};

TEST_F(UIFollowerTest, TheTargetsViewportPointIsPutBackThroughTheHudCameraAndTrackedEachFrame) {
    follower->_mainCam = world;
    follower->_uiCam = hudCam;
    target->position({2.8125f, 2.5f, 0});
    follower->Activate(target);
    EXPECT_EQ(follower->transform()->position(), platform::Vector3(105.625f, 5, 0));

    // The camera pans: the element keeps to the target after the frame's updates.
    world->transform()->position({2.8125f, 0, -10});
    engine->StepFrame();
    EXPECT_EQ(follower->transform()->position(), platform::Vector3(100, 5, 0));

    // A destroyed target leaves the element where it was.
    platform::Object::Destroy(target->gameObject());
    world->transform()->position({0, 0, -10});
    engine->StepFrame();
    EXPECT_EQ(follower->transform()->position(), platform::Vector3(100, 5, 0));
}

TEST_F(UIFollowerTest, WithoutCamerasNothingMoves) {
    follower->transform()->position({1, 1, 0});
    target->position({2, 2, 0});
    follower->Activate(target);  // no camera manager in the scene
    engine->StepFrame();
    EXPECT_EQ(follower->transform()->position(), platform::Vector3(1, 1, 0));
}

}  // namespace
