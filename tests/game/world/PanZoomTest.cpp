/*
 * Checks how PanZoom turns pinches, wheel notches and drags into the camera's size and position.
 * Input is fed as raw touches or pointer events, and a frame is stepped after each stage because
 * the component works from the change between frames. The camera starts at size 5, and each test
 * sends some input too far to see the result held at a limit.
 */
#include <gtest/gtest.h>

#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "support/FreshEngineTest.h"
#include "world/PanZoom.h"

using platform::Input;
using platform::Vector2;
using platform::Vector3;

namespace {

class PanZoomTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        platform::GameObject* go = platform::GameObject::Create("Cam");
        go->transform()->position({0, 0, -10});
        camera = go->AddComponent<platform::Camera>();
        camera->orthographicSize(5.0f);
        platform::GameObject* holder = platform::GameObject::Create("PanZoom");
        // Kept inactive while it is set up, so that the component starts with its camera and
        // limits already in place.
        holder->SetActive(false);
        pan = holder->AddComponent<PanZoom>();
        pan->mainCam(camera);
        pan->useZoom(true);
        // Wide enough not to interfere; a test that checks the clamp narrows them itself.
        pan->limitHorizontal({-100, 100});
        pan->limitVertical({-100, 100});
        holder->SetActive(true);
    }

    platform::Camera* camera = nullptr;
    PanZoom* pan = nullptr;
};

}  // namespace

TEST_F(PanZoomTest, APinchSpreadingAHundredPixelsShrinksTheSizeByOneWithinItsLimits) {
    using FE = Input::FingerEvent;
    Input::FeedTouch(1, FE::Down, {400, 900});
    Input::FeedTouch(2, FE::Down, {600, 900});
    // This frame fixes the starting distance of 200 pixels. Without it the next move would have
    // nothing to be compared with.
    engine->StepFrame(0.1);
    Input::FeedTouch(1, FE::Move, {350, 900});
    Input::FeedTouch(2, FE::Move, {650, 900});
    engine->StepFrame(0.1);
    // The distance grows from 200 to 300 pixels, and 100 * 0.01 takes 1 off the size of 5.
    EXPECT_NEAR(camera->orthographicSize(), 4.0f, 1e-4f);
    EXPECT_EQ(camera->transform()->position(), Vector3(0, 0, -10));  // no pan in a pinch frame
    // From 300 to 900 pixels would take off 6 and leave -2, so the lower limit has to step in.
    Input::FeedTouch(1, FE::Move, {50, 900});
    Input::FeedTouch(2, FE::Move, {950, 900});
    engine->StepFrame(0.1);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 1.0f);  // never below zoomOutMin
    Input::FeedTouch(1, FE::Up, {50, 900});
    Input::FeedTouch(2, FE::Up, {950, 900});
    // Lets the pinch end before the wheel is tried, so that the two do not mix.
    engine->StepFrames(2, 0.1);

    // The wheel: one notch away is a pinch spreading by PINCH_PIXELS_PER_NOTCH, counted once.
    camera->orthographicSize(5.0f);
    Input::FeedScroll({0, 1});
    engine->StepFrame(0.1);
    EXPECT_NEAR(camera->orthographicSize(), 5.0f - Input::PINCH_PIXELS_PER_NOTCH * 0.01f, 1e-4f);
    // A negative amount enlarges the size; this one goes far beyond the upper limit of 8.
    pan->zoom(-100.0f);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 8.0f);
}

TEST_F(PanZoomTest, ADiagonalDragMovesOnlyVerticallyAndStaysInsideTheLimits) {
    Input::FeedPointerButton(0, true, {540, 960});
    engine->StepFrame(0.01);
    // The sideways part is the larger one, yet x must stay at 0.
    Input::FeedPointerPosition({560, 950});  // 20 right, 10 down (192 pixels a unit at size 5)
    engine->StepFrame(0.01);
    const Vector3 p = camera->transform()->position();
    EXPECT_FLOAT_EQ(p.x, 0.0f);
    // Dragging down moves the camera up: 10 / 192 is about 0.052 units, doubled by the factors to
    // about 0.104.
    EXPECT_NEAR(p.y, (10.0f / 192.0f) * 0.01f * 2.0f * 100.0f, 1e-4f);
    // Ends the first drag before the camera is put back, so the second one starts from its own
    // press.
    Input::FeedPointerButton(0, false, {560, 950});
    engine->StepFrame(0.01);

    pan->limitVertical({-0.05f, 0.05f});
    camera->transform()->position({0, 0, -10});
    Input::FeedPointerButton(0, true, {540, 960});
    engine->StepFrame(0.01);
    // 60 pixels would move the camera by about 0.625 by the same sum, well past the limit of 0.05.
    Input::FeedPointerPosition({540, 900});
    engine->StepFrame(0.01);
    EXPECT_FLOAT_EQ(camera->transform()->position().y, 0.05f);
}
