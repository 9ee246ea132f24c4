/*
 * Drives the 2D camera components frame by frame with hand-fed targets and pointer input, then
 * checks where the camera ends up. The fixture puts a camera and its follow component on one
 * object, and tests add bounds or panning beside them. Pointer input moves the pan target, the
 * follow component turns its targets into a position, and the bounds limit that position, within
 * one StepFrame. The last test steps no frames and queries the camera, a world-space canvas and a
 * material directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraBoundaries2D.h"
#include "platform/render/CameraPan2D.h"
#include "platform/render/FollowCamera2D.h"
#include "platform/render/Material.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using platform::GameObject;
using platform::Input;
using platform::Vector2;
using platform::Vector3;

namespace {

class CameraKitTest : public ::testing::Test {
protected:
    void SetUp() override {
        rig = GameObject::Create("Main Camera");
        rig->transform()->position({0, 0, -10});
        camera = rig->AddComponent<platform::Camera>();
        camera->orthographicSize(9.6f);  // 100 logical pixels a unit
        follow = rig->AddComponent<platform::FollowCamera2D>();
        // With smoothness at 0 the camera reaches its goal within one frame, so tests can compare
        // exact positions.
        follow->horizontalSmoothness = follow->verticalSmoothness = 0.0f;
        target = GameObject::Create("Target")->transform();
    }

    // Built with the fixture, so it exists before SetUp creates the first object. The pointers
    // below own nothing, and no test deletes them.
    platform::Engine engine;
    GameObject* rig = nullptr;
    platform::Camera* camera = nullptr;
    platform::FollowCamera2D* follow = nullptr;
    platform::Transform* target = nullptr;
};

}  // namespace

TEST_F(CameraKitTest, FollowsTheWeightedMiddleOfItsTargetsAndEasesInfluenceChanges) {
    target->position({2, 4, 0});
    follow->AddCameraTarget(target);
    engine.StepFrame(0.1);
    EXPECT_EQ(rig->transform()->position(), Vector3(2, 4, -10));  // z stays

    auto* other = GameObject::Create("Other")->transform();
    other->position({2, -4, 0});
    follow->AddCameraTarget(other, 1.0f, 1.0f, 1.0f);  // grows in over a second
    engine.StepFrames(5, 0.1);
    // Halfway through its one-second growth the newcomer counts with weight 0.5, so (4 - 2) / 1.5
    // gives about 1.33. At full weight the two targets cancel out to 0.
    EXPECT_NEAR(rig->transform()->position().y, (4.0f * 1.0f - 4.0f * 0.5f) / 1.5f, 1e-4f);
    engine.StepFrames(5, 0.1);
    EXPECT_NEAR(rig->transform()->position().y, 0.0f, 1e-4f);

    follow->RemoveCameraTarget(target);
    follow->followHorizontal = false;  // x holds while y follows
    other->position({5, -6, 0});
    engine.StepFrame(0.1);
    EXPECT_EQ(rig->transform()->position(), Vector3(2, -6, -10));
    EXPECT_EQ(follow->cameraTargetCount(), 1u);
    EXPECT_FALSE(follow->HasCameraTarget(target));
}

TEST_F(CameraKitTest, SmoothFollowingClosesInAndCentringIsAtOnce) {
    follow->verticalSmoothness = 0.5f;
    target->position({0, 10, 0});
    follow->AddCameraTarget(target);
    engine.StepFrame(0.25);
    // The distance left shrinks by exp(-dt / smoothness): 0.25 / 0.5 leaves about 0.61 of the way,
    // so the camera stands near 3.93.
    EXPECT_NEAR(rig->transform()->position().y, 10.0f * (1.0f - std::exp(-0.5f)), 1e-4f);
    follow->CenterOnTargets();
    EXPECT_FLOAT_EQ(rig->transform()->position().y, 10.0f);

    // Time scale 0 holds a game-time camera.
    target->position({0, 0, 0});
    platform::Time::timeScale(0.0f);
    engine.StepFrame(0.25);
    EXPECT_FLOAT_EQ(rig->transform()->position().y, 10.0f);
    platform::Time::timeScale(1.0f);
}

TEST_F(CameraKitTest, BoundariesKeepTheViewInsideOrCentredWhenItIsTaller) {
    auto* bounds = rig->AddComponent<platform::CameraBoundaries2D>();
    bounds->topBoundary = 11.0f;
    bounds->bottomBoundary = -30.0f;
    camera->orthographicSize(10.0f);
    target->position({0, 50, 0});
    follow->AddCameraTarget(target);
    engine.StepFrame(0.1);
    // The view reaches 10 units above and below its centre, so the highest centre allowed is 11 -
    // 10 = 1 and the lowest, checked next, is -30 + 10 = -20.
    EXPECT_FLOAT_EQ(rig->transform()->position().y, 1.0f);
    target->position({0, -50, 0});
    engine.StepFrame(0.1);
    EXPECT_FLOAT_EQ(rig->transform()->position().y, -20.0f);
    bounds->bottomBoundary = 0.0f;  // 11 units for a view of 20: centred
    engine.StepFrame(0.1);
    // No centre can keep both edges inside, so the middle of the bounds, (11 + 0) / 2, wins over
    // the target.
    EXPECT_FLOAT_EQ(rig->transform()->position().y, 5.5f);
}

TEST_F(CameraKitTest, DraggingMovesThePanTargetWithTheFingerAndReportsItsStartOnce) {
    auto* pan = rig->AddComponent<platform::CameraPan2D>();
    platform::Transform* panTarget = pan->panTarget();
    ASSERT_NE(panTarget, nullptr);
    EXPECT_EQ(panTarget->gameObject()->name(), platform::CameraPan2D::PAN_TARGET_NAME);
    follow->AddCameraTarget(panTarget);
    int started = 0;
    pan->AddPanStarted([&] { ++started; });

    Input::FeedPointerButton(0, true, {540, 960});
    engine.StepFrame(0.1);
    Input::FeedPointerPosition({545, 955});  // 7 pixels: not a pan yet
    engine.StepFrame(0.1);
    EXPECT_EQ(started, 0);
    Input::FeedPointerPosition({600, 760});  // down and right by 2 units: the view goes up, x stays
    engine.StepFrame(0.1);
    EXPECT_EQ(started, 1);
    // Travel counts from the press, not from where the pan was recognised: 960 - 760 is 200 pixels
    // or 2 units, whereas counting from 955 would give 1.95.
    EXPECT_NEAR(panTarget->position().y, 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(panTarget->position().x, 0.0f);
    EXPECT_NEAR(rig->transform()->position().y, 2.0f, 1e-4f);
    Input::FeedPointerPosition({600, 660});
    engine.StepFrame(0.1);
    EXPECT_EQ(started, 1);

    pan->allowPan = false;
    Input::FeedPointerPosition({600, 160});
    engine.StepFrame(0.1);
    // The move to 660 had already brought the target to 3. The next 500 pixels, worth 5 units,
    // must add nothing while panning is off.
    EXPECT_NEAR(panTarget->position().y, 3.0f, 1e-4f);
    Input::FeedPointerButton(0, false, {600, 160});
    engine.StepFrame(0.1);

    // A press over UI is the UI's: no drag.
    pan->allowPan = true;
    auto* canvas = GameObject::CreateWith<platform::RectTransform>("Canvas");
    canvas->AddComponent<platform::Canvas>();
    auto* panel = GameObject::CreateWith<platform::RectTransform>("Panel", canvas->transform());
    // Covers the 1080 by 1920 screen, so the press in the middle lands on the panel.
    static_cast<platform::RectTransform*>(panel->transform())->sizeDelta({1080, 1920});
    panel->AddComponent<platform::Image>();
    Input::FeedPointerButton(0, true, {540, 960});
    engine.StepFrame(0.1);
    Input::FeedPointerPosition({540, 460});
    engine.StepFrame(0.1);
    // A drag of these 500 pixels would have taken the target to 8.
    EXPECT_NEAR(panTarget->position().y, 3.0f, 1e-4f);
    EXPECT_EQ(started, 1);
}

TEST_F(CameraKitTest, PointsInViewWorldCanvasesAndTextureOffsets) {
    EXPECT_TRUE(camera->IsPointInView({5, 9, 0}));
    EXPECT_FALSE(camera->IsPointInView({5.5f, 0, 0}));    // 5.4 units each side
    EXPECT_FALSE(camera->IsPointInView({0, 0, -10.1f}));  // behind it
    camera->enabled(false);
    camera->orthographicSize(4.8f);
    // The half height is now 4.8, so y 5 is outside, though 9.6 would have held it.
    EXPECT_FALSE(camera->IsPointInView({0, 5, 0}));

    // A world-space canvas is hit through its camera.
    camera->enabled(true);
    camera->orthographicSize(9.6f);
    auto* canvasGo = GameObject::CreateWith<platform::RectTransform>("World Canvas");
    auto* canvas = canvasGo->AddComponent<platform::Canvas>();
    canvas->renderMode(platform::Canvas::RenderMode::WorldSpace);
    canvas->worldCamera(camera);
    auto* rt = static_cast<platform::RectTransform*>(canvasGo->transform());
    rt->sizeDelta({2, 2});
    rt->position({3, 3, 0});
    canvasGo->AddComponent<platform::Image>();
    EXPECT_EQ(rt->position(), Vector3(3, 3, 0));                       // left where it was put
    EXPECT_TRUE(platform::EventSystem::IsPointerOverUI({840, 1260}));  // world (3, 3)
    // The middle of the screen is world (0, 0), off the 2 by 2 rectangle placed at (3, 3).
    EXPECT_FALSE(platform::EventSystem::IsPointerOverUI({540, 960}));

    platform::Material material;
    const int mainTex = platform::Material::PropertyToID("_MainTex");
    EXPECT_EQ(mainTex, platform::Material::PropertyToID("_MainTex"));
    EXPECT_EQ(material.GetTextureOffset(mainTex), Vector2(0, 0));
    material.SetTextureOffset(mainTex, {0.25f, -1});
    EXPECT_EQ(material.mainTextureOffset(), Vector2(0.25f, -1));
    EXPECT_EQ(material.GetTextureScale(mainTex), Vector2(1, 1));
}
