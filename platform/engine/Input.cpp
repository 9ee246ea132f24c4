/*
 * Turns input fed at arbitrary moments into a state that holds still for a whole frame. The Feed
 * calls only queue events; BeginFrame moves them into the per-frame state, which the getters read.
 * All of it shares one static InputState. Mouse and touch stand in for each other: the first
 * finger down also drives the left button, and with no finger present the wheel or the left button
 * is reported as touches. BeginFrame must run once per frame before the getters are used, because
 * it also clears the previous frame's down and up marks.
 */
#include "platform/engine/Input.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace platform {
namespace {

constexpr int KEY_COUNT = static_cast<int>(KeyCode::Count);

// Keys, buttons and pointer moves share one queue, so their order relative to each other is kept.
struct PendingEvent {
    enum class Kind { Key, Button, Move } kind;
    KeyCode key = KeyCode::None;
    bool down = false;
    Vector2 position;
};

struct PendingFinger {
    int id = 0;
    Input::FingerEvent event = Input::FingerEvent::Move;
    Vector2 position;
};

// The position at the start of the frame is kept so that GetTouch can report the movement within
// the frame.
struct Finger {
    int id = 0;
    Vector2 position;
    Vector2 positionAtFrameStart;
    TouchPhase phase = TouchPhase::Began;
};

// The pending fields, fedDown and primaryFinger follow what has been fed; the others hold what the
// current frame sees.
struct InputState {
    std::array<bool, KEY_COUNT> held{};
    std::array<bool, KEY_COUNT> downThisFrame{};
    std::array<bool, KEY_COUNT> upThisFrame{};
    Vector2 pointer;
    Vector2 pointerAtFrameStart;
    std::vector<PendingEvent> pending;
    Vector2 pendingScroll;
    Vector2 scroll;
    std::vector<PendingFinger> pendingFingers;
    std::vector<Finger> fingers;  // oldest first
    std::vector<int> fedDown;     // fingers down as fed so far (ahead of the frames)
    int primaryFinger = -1;       // the fed finger that drives the mouse, -1 when none
    std::string pendingText;
    std::string text;
};

InputState& TheInput() {
    static InputState s;
    return s;
}

// Gives the table slot of a key, or 0 for a value outside the tables. Slot 0 is never set, so
// callers treat 0 as "no key".
int Index(KeyCode key) {
    const int i = static_cast<int>(key);
    return i > 0 && i < KEY_COUNT ? i : 0;
}

KeyCode MouseKey(int button) {
    switch (button) {
        case 0:
            return KeyCode::Mouse0;
        case 1:
            return KeyCode::Mouse1;
        case 2:
            return KeyCode::Mouse2;
        default:
            return KeyCode::None;
    }
}

}  // namespace

bool Input::GetKey(KeyCode key) { return Index(key) && TheInput().held[Index(key)]; }
// True for one frame only, until the next BeginFrame clears the mark.
bool Input::GetKeyDown(KeyCode key) { return Index(key) && TheInput().downThisFrame[Index(key)]; }
bool Input::GetKeyUp(KeyCode key) { return Index(key) && TheInput().upThisFrame[Index(key)]; }

// Mouse buttons count too, as they live in the same table as the keys.
bool Input::anyKey() {
    for (bool h : TheInput().held) {
        if (h) return true;
    }
    return false;
}

bool Input::anyKeyDown() {
    for (bool d : TheInput().downThisFrame) {
        if (d) return true;
    }
    return false;
}

bool Input::GetMouseButton(int button) { return GetKey(MouseKey(button)); }
bool Input::GetMouseButtonDown(int button) { return GetKeyDown(MouseKey(button)); }
bool Input::GetMouseButtonUp(int button) { return GetKeyUp(MouseKey(button)); }
Vector3 Input::mousePosition() { return Vector3(TheInput().pointer.x, TheInput().pointer.y, 0.0f); }

Vector2 Input::mouseScrollDelta() { return TheInput().scroll; }

namespace {

// Half the fingers' distance before the wheel's pinch.
constexpr float PINCH_HALF_SPAN = 100.0f;

// Builds one of two fingers lying left and right of the pointer. Each moves by half the pinch, so
// with scroll.y at 1 their distance grows from 200 to 200 + PINCH_PIXELS_PER_NOTCH; a negative
// scroll brings them closer.
Touch PinchTouch(int index) {
    const InputState& s = TheInput();
    const float spread = s.scroll.y * Input::PINCH_PIXELS_PER_NOTCH * 0.5f;
    const float side = index == 0 ? -1.0f : 1.0f;
    Touch t;
    t.fingerId = index;
    t.position = s.pointer + Vector2(side * (PINCH_HALF_SPAN + spread), 0.0f);
    t.deltaPosition = Vector2(side * spread, 0.0f);
    t.phase = TouchPhase::Moved;
    return t;
}

}  // namespace

// Real fingers come first, then the wheel's pinch, then the left button. GetTouch must test in the
// same order, or the count and the touches would disagree.
int Input::touchCount() {
    if (!TheInput().fingers.empty()) return static_cast<int>(TheInput().fingers.size());
    if (TheInput().scroll.y != 0.0f) return 2;
    // The frame of the release still counts as a touch, so that its Ended phase can be read.
    return GetMouseButton(0) || GetMouseButtonUp(0) ? 1 : 0;
}

Touch Input::GetTouch(int index) {
    if (const auto& fingers = TheInput().fingers; !fingers.empty()) {
        if (index < 0 || index >= static_cast<int>(fingers.size())) return Touch{};
        const Finger& f = fingers[static_cast<size_t>(index)];
        return Touch{f.id, f.position, f.position - f.positionAtFrameStart, f.phase};
    }
    if (TheInput().scroll.y != 0.0f) return index == 0 || index == 1 ? PinchTouch(index) : Touch{};
    Touch t;
    if (index != 0 || touchCount() == 0) return t;
    const InputState& s = TheInput();
    t.fingerId = 0;
    t.position = s.pointer;
    t.deltaPosition = s.pointer - s.pointerAtFrameStart;
    if (GetMouseButtonDown(0)) {
        t.phase = TouchPhase::Began;
    } else if (GetMouseButtonUp(0)) {
        t.phase = TouchPhase::Ended;
    } else {
        t.phase = t.deltaPosition.sqrMagnitude() > 0.0f ? TouchPhase::Moved : TouchPhase::Stationary;
    }
    return t;
}

void Input::FeedKey(KeyCode key, bool down) { TheInput().pending.push_back({PendingEvent::Kind::Key, key, down, {}}); }

void Input::FeedPointerButton(int button, bool down, Vector2 position) {
    TheInput().pending.push_back({PendingEvent::Kind::Button, MouseKey(button), down, position});
}

void Input::FeedPointerPosition(Vector2 position) {
    TheInput().pending.push_back({PendingEvent::Kind::Move, KeyCode::None, false, position});
}

// Several scrolls between two frames add up to one delta.
void Input::FeedScroll(Vector2 delta) { TheInput().pendingScroll = TheInput().pendingScroll + delta; }

void Input::FeedTouch(int fingerId, FingerEvent event, Vector2 position) {
    InputState& s = TheInput();
    // Checked against fedDown and not fingers, which lags behind until the queued events are
    // applied.
    const bool wasDown = std::find(s.fedDown.begin(), s.fedDown.end(), fingerId) != s.fedDown.end();
    if (event == FingerEvent::Down && wasDown) event = FingerEvent::Move;  // a repeated down is a move
    if (event != FingerEvent::Down && !wasDown) return;                    // nothing to move or lift
    s.pendingFingers.push_back({fingerId, event, position});
    if (event == FingerEvent::Down) {
        s.fedDown.push_back(fingerId);
        // Only one finger drives the mouse. If 7 goes down, then 9, and 7 lifts, the button is
        // released and 9 does not take over; the next new finger does. Ids must not be negative
        // here, as a negative primaryFinger means none.
        if (s.primaryFinger < 0) {
            s.primaryFinger = fingerId;
            FeedPointerButton(0, true, position);
        }
    } else if (event == FingerEvent::Up) {
        std::erase(s.fedDown, fingerId);
        if (s.primaryFinger == fingerId) {
            s.primaryFinger = -1;
            FeedPointerButton(0, false, position);
        }
    } else if (s.primaryFinger == fingerId) {
        FeedPointerPosition(position);
    }
}

namespace {

void ApplyFingers(InputState& s) {
    // Lifted fingers stay for the one frame that shows them as Ended and are dropped at the start
    // of the next.
    std::erase_if(s.fingers, [](const Finger& f) { return f.phase == TouchPhase::Ended; });
    for (Finger& f : s.fingers) {
        f.positionAtFrameStart = f.position;
        f.phase = TouchPhase::Stationary;
    }
    size_t applied = 0;
    for (; applied < s.pendingFingers.size(); ++applied) {
        const PendingFinger& e = s.pendingFingers[applied];
        auto it = std::find_if(s.fingers.begin(), s.fingers.end(), [&](const Finger& f) { return f.id == e.id; });
        // Example: a down and an up fed together give Began in the first frame, Ended in the
        // second and no finger in the third.
        const bool changedThisFrame =
            it != s.fingers.end() && (it->phase == TouchPhase::Began || it->phase == TouchPhase::Ended);
        // A second change of one finger waits for the next frame, and so does everything fed after it.
        if (e.event == Input::FingerEvent::Up && changedThisFrame) break;
        if (e.event == Input::FingerEvent::Down && it != s.fingers.end()) break;
        if (e.event == Input::FingerEvent::Move && it != s.fingers.end() && it->phase == TouchPhase::Ended) break;
        if (e.event == Input::FingerEvent::Down) {
            // Both positions start equal, so the delta is zero unless a move of this finger
            // follows in the same frame.
            s.fingers.push_back({e.id, e.position, e.position, TouchPhase::Began});
        } else if (it != s.fingers.end()) {
            it->position = e.position;
            if (e.event == Input::FingerEvent::Up) it->phase = TouchPhase::Ended;
        }
    }
    s.pendingFingers.erase(s.pendingFingers.begin(), s.pendingFingers.begin() + static_cast<std::ptrdiff_t>(applied));
    for (Finger& f : s.fingers) {
        // Began and Ended are left alone, so a finger that moves in the frame it lands or lifts
        // still reports that change.
        if (f.phase == TouchPhase::Stationary && f.position != f.positionAtFrameStart) f.phase = TouchPhase::Moved;
    }
}

}  // namespace

void Input::BeginFrame() {
    InputState& s = TheInput();
    s.scroll = s.pendingScroll;
    s.pendingScroll = Vector2();
    s.text = std::move(s.pendingText);
    // A moved-from string has unspecified content, so it is cleared explicitly before more text is
    // appended.
    s.pendingText.clear();
    s.downThisFrame.fill(false);
    s.upThisFrame.fill(false);
    // Saved before the queue is applied; the mouse touch takes its delta from it.
    s.pointerAtFrameStart = s.pointer;
    // A key or button changes at most once per frame: a press and release fed between two frames (a quick click)
    // goes down in this frame and up in the next, so both are seen. What follows the second change waits with it.
    size_t applied = 0;
    for (; applied < s.pending.size(); ++applied) {
        const PendingEvent& e = s.pending[applied];
        const int i = e.kind == PendingEvent::Kind::Move ? 0 : Index(e.key);
        // Stops only at an event that would really flip the key again. Press, release and press
        // fed together therefore take three frames, while a repeated press of a held key passes
        // through.
        if (i && (s.downThisFrame[i] || s.upThisFrame[i]) && e.down != s.held[i]) break;
        // Moves and buttons both carry a position. A move queued behind a waiting release waits
        // too, so the pointer does not run ahead of the click.
        if (e.kind != PendingEvent::Kind::Key) s.pointer = e.position;
        if (!i) continue;
        // A press of a key already held changes nothing, so key repeat does not raise GetKeyDown
        // again.
        if (e.down && !s.held[i]) {
            s.held[i] = true;
            s.downThisFrame[i] = true;
        } else if (!e.down && s.held[i]) {
            s.held[i] = false;
            s.upThisFrame[i] = true;
        }
    }
    // Only the applied front part goes; the rest stays in order for the next frame.
    s.pending.erase(s.pending.begin(), s.pending.begin() + static_cast<std::ptrdiff_t>(applied));
    ApplyFingers(s);
}

// The reference is to the shared state, so its content changes with the next BeginFrame.
const std::string& Input::inputString() { return TheInput().text; }

void Input::FeedText(const std::string& utf8) { TheInput().pendingText += utf8; }

void Input::Reset() {
    InputState& s = TheInput();
    // Drops queued events as well as the current state. Held keys are released without an up mark.
    s = InputState{};
}

}  // namespace platform
