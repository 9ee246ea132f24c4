#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"

using namespace platform;

TEST(InputTest, FedEventsTakeEffectNextFrameAndDownOrUpHoldsForOneFrame) {
    Engine engine;
    Input::FeedKey(KeyCode::Escape, true);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));  // not before the input stage
    engine.StepFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    engine.StepFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Input::FeedKey(KeyCode::Escape, false);
    engine.StepFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    engine.StepFrame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

TEST(InputTest, ThePrimaryPointerIsTouchZero) {
    Engine engine;
    EXPECT_EQ(Input::touchCount(), 0);
    Input::FeedPointerButton(0, true, {100, 200});
    engine.StepFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 200, 0));

    Input::FeedPointerPosition({110, 200});
    engine.StepFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 0));
    engine.StepFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    Input::FeedPointerButton(0, false, {110, 200});
    engine.StepFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    engine.StepFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(InputTest, TheWheelIsAPinchOfTwoTouchesForOneFrame) {
    Engine engine;
    Input::FeedPointerPosition({500, 900});
    Input::FeedScroll({0, 1});
    Input::FeedScroll({0, 1});  // two notches before the frame count together
    engine.StepFrame();
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 2));
    ASSERT_EQ(Input::touchCount(), 2);
    const Touch a = Input::GetTouch(0);
    const Touch b = Input::GetTouch(1);
    const float now = (a.position - b.position).magnitude();
    const float before = ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).magnitude();
    EXPECT_FLOAT_EQ(now - before, 2 * Input::PINCH_PIXELS_PER_NOTCH);  // spreading apart: zoom in
    EXPECT_EQ((a.position + b.position) * 0.5f, Vector2(500, 900));

    Input::FeedScroll({0, -1});
    engine.StepFrame();
    EXPECT_LT(Input::GetTouch(1).deltaPosition.x, 0.0f);  // closing in: zoom out

    engine.StepFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
}

TEST(InputTest, AFreshEngineForgetsHeldKeys) {
    {
        Engine engine;
        Input::FeedKey(KeyCode::Space, true);
        engine.StepFrame();
        EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    }
    Engine next;
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}
