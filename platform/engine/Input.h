#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/KeyCode.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// Keys and the pointer, as of this frame. The backend (or a test) feeds events at any time; they take effect at
// the input stage of the next frame, so "went down this frame" holds for exactly one frame. The mouse's left
// button is touch 0 on a desktop. Positions are in screen pixels, origin bottom-left.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    // Button 0 is the left (primary) button.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();

    // The wheel's turn this frame (y: away from the player is positive).
    static Vector2 mouseScrollDelta();

    // Touches of this frame. Fed fingers (FeedTouch), when there are any: each from the frame it went down
    // (Began) to the frame it came up (Ended), oldest first, its delta the movement since the last frame.
    // Otherwise the primary pointer while it is pressed, or on the frame it was released; and in a frame in
    // which the wheel turned, two fingers around the pointer that spread apart (away) or close in (towards) by
    // PINCH_PIXELS_PER_NOTCH per notch, so touch-driven zoom answers the wheel.
    static constexpr float PINCH_PIXELS_PER_NOTCH = 50.0f;
    static int touchCount();
    static Touch GetTouch(int index);  // a default touch when out of range

    // The text typed this frame (UTF-8), as the keyboard's layout and input method composed it; empty when none.
    static const std::string& inputString();

    // --- fed by the backend or by tests ---
    static void FeedKey(KeyCode key, bool down);
    static void FeedPointerButton(int button, bool down, Vector2 position);
    static void FeedPointerPosition(Vector2 position);
    static void FeedScroll(Vector2 delta);
    // Composed text; it shows in inputString() in the next frame.
    static void FeedText(const std::string& utf8);
    // A finger went down, moved or came up. The first finger down while no other is (the primary) also drives
    // mouse button 0 and the pointer's position, as a phone's first touch does. Like keys, a finger changes at
    // most once per frame: down and up fed between two frames show as Began, then Ended in the next frame.
    enum class FingerEvent { Down, Move, Up };
    static void FeedTouch(int fingerId, FingerEvent event, Vector2 position);

    // Applies what was fed since the last frame. The engine calls this at the input stage.
    static void BeginFrame();
    // Forgets every key, button and pending event (a fresh engine).
    static void Reset();
};

}  // namespace platform
