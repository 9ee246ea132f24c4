/*
 * Checks how fed key, pointer, wheel and finger events become the state that Input reports frame
 * by frame. The tests feed events, step an engine and then read, because feeding alone changes
 * nothing that can be read. Pointer, wheel and fingers all appear as touches, and the primary one
 * also shows as mouse button 0. The state is static and shared by the tests, so each one makes a
 * new Engine to begin without held keys or touches.
 */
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
    // The down edge is gone after one frame, while the held state lasts until the release is
    // applied.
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
    // The delta is taken against the previous frame: 110 - 100 = 10 in x.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 0));
    engine.StepFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    Input::FeedPointerButton(0, false, {110, 200});
    engine.StepFrame();
    // A lifted touch stays in the list for one frame as Ended; the frame after drops it.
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
    // Taking the delta off each position gives where the touches stood before, so the two
    // distances differ by the spread: two notches of PINCH_PIXELS_PER_NOTCH each.
    const float before = ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).magnitude();
    EXPECT_FLOAT_EQ(now - before, 2 * Input::PINCH_PIXELS_PER_NOTCH);  // spreading apart: zoom in
    // The pair is centred on the pointer, so a zoom about the middle of the touches happens where
    // the pointer is.
    EXPECT_EQ((a.position + b.position) * 0.5f, Vector2(500, 900));

    Input::FeedScroll({0, -1});
    engine.StepFrame();
    // Touch 1 is the right-hand one of the pair, so closing in moves it to the left.
    EXPECT_LT(Input::GetTouch(1).deltaPosition.x, 0.0f);  // closing in: zoom out

    engine.StepFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
}

TEST(InputTest, AFreshEngineForgetsHeldKeys) {
    {
        Engine engine;
        Input::FeedKey(KeyCode::Space, true);
        // The engine goes away with the key still held, since no release is fed.
        engine.StepFrame();
        EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    }
    Engine next;
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

TEST(InputTest, FedFingersAreTouchesWithTheirOwnDeltasAndTheFirstIsThePointer) {
    Engine engine;
    using FE = Input::FingerEvent;
    Input::FeedTouch(7, FE::Down, {100, 100});
    engine.StepFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));  // the first finger is the primary pointer

    // Finger 9 is fed first in this frame but still gets index 1, because finger 7 was already
    // down.
    Input::FeedTouch(9, FE::Down, {300, 100});
    Input::FeedTouch(7, FE::Move, {90, 100});
    engine.StepFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(-10, 0));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 9);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(Input::mousePosition(), Vector3(90, 100, 0));

    Input::FeedTouch(9, FE::Move, {320, 100});  // a pinch spreading by 30 pixels
    Input::FeedTouch(7, FE::Move, {80, 100});
    engine.StepFrame();
    const Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
    const float before = ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).magnitude();
    // The fingers were 300 - 90 = 210 pixels apart and are now 320 - 80 = 240, which makes 30.
    EXPECT_FLOAT_EQ((a.position - b.position).magnitude() - before, 30.0f);
    EXPECT_EQ(Input::mousePosition(), Vector3(80, 100, 0));  // only the primary moves the pointer

    // The primary lifts: the other finger stays a touch but does not become the pointer.
    Input::FeedTouch(7, FE::Up, {80, 100});
    engine.StepFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    engine.StepFrame();
    // With finger 7 gone, finger 9 moves from index 1 to index 0. Code that follows one finger
    // over several frames has to go by fingerId and not by index.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 9);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);  // out of range: a default touch
}

TEST(InputTest, AQuickTapOfAFingerShowsBeganThenEnded) {
    Engine engine;
    Input::FeedTouch(1, Input::FingerEvent::Down, {10, 10});
    // Down and lift arrive before the same frame. The lift is kept for the following frame, so
    // that a reader sees Began first; the position (12, 10) comes with Ended.
    Input::FeedTouch(1, Input::FingerEvent::Up, {12, 10});
    Input::FeedTouch(1, Input::FingerEvent::Up, {12, 10});  // a stray lift changes nothing
    engine.StepFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    engine.StepFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(12, 10));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    engine.StepFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}
