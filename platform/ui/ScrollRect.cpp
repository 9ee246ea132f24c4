/*
 * Converts between the content's place in the world and a normalised scroll position. Measure
 * compares the world rectangles of content and viewport; the getter divides its two results, and
 * the setter moves the content by the difference between the wanted and the present scroll. A drag
 * stores the content's local position when it begins, and each later move is computed from that
 * stored place. The per-axis setters, the clamping after a drag and the tweens go through the same
 * getter and setter.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {

struct Box {
    Vector2 min;
    Vector2 size;
};

// Two opposite corners are enough for a rectangle whose sides run along the world axes.
Box WorldBox(const RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();  // bottom left, top left, top right, bottom right
    return {{corners[0].x, corners[0].y}, {corners[2].x - corners[0].x, corners[2].y - corners[0].y}};
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (viewport) return viewport.get();
    return dynamic_cast<RectTransform*>(transform());
}

// Content 300 wide starting at x = -50 under a viewport 100 wide starting at x = 0 gives hidden
// 200 and scrolled 50, which reads as position 0.25. Without content or a view both results stay
// zero, so the position reads 0.
void ScrollRect::Measure(Vector2& hidden, Vector2& scrolled) const {
    hidden = {0, 0};
    scrolled = {0, 0};
    const RectTransform* view = viewRect();
    if (!content || view == nullptr) return;
    const Box c = WorldBox(*content);
    const Box v = WorldBox(*view);
    hidden = c.size - v.size;
    scrolled = v.min - c.min;
}

Vector2 ScrollRect::normalizedPosition() const {
    Vector2 hidden, scrolled;
    Measure(hidden, scrolled);
    return {hidden.x > 0.0f ? scrolled.x / hidden.x : 0.0f, hidden.y > 0.0f ? scrolled.y / hidden.y : 0.0f};
}

void ScrollRect::normalizedPosition(Vector2 value) {
    Vector2 hidden, scrolled;
    Measure(hidden, scrolled);
    if (!content) return;
    if (movementType == MovementType::Clamped) {
        value = {std::clamp(value.x, 0.0f, 1.0f), std::clamp(value.y, 0.0f, 1.0f)};
    }
    // The content moves against the scroll direction: going from 0.25 to 0.5 with 200 hidden takes
    // 0.5 * 200 - 50 = 50 off x.
    Vector3 world = content->position();
    // Only an axis with something hidden moves; the others stay where they are.
    if (hidden.x > 0.0f) world.x -= value.x * hidden.x - scrolled.x;
    if (hidden.y > 0.0f) world.y -= value.y * hidden.y - scrolled.y;
    content->position(world);
}

void ScrollRect::horizontalNormalizedPosition(float value) {
    // The other axis is read and written back unchanged, unless clamped movement pulls it into
    // 0..1 as well.
    normalizedPosition({value, normalizedPosition().y});
}

void ScrollRect::verticalNormalizedPosition(float value) {
    normalizedPosition({normalizedPosition().x, value});
}

void ScrollRect::OnBeginDrag(const PointerEventData& eventData) {
    (void)eventData;
    if (!content || !isActiveAndEnabled()) return;
    dragging_ = true;
    dragStart_ = content->localPosition();
}

void ScrollRect::OnDrag(const PointerEventData& eventData) {
    if (!dragging_ || !content || !isActiveAndEnabled()) return;
    // Screen pixels into the content's parent space: an overlay canvas's world is the screen, scaled by the
    // parents on the way down.
    Vector2 moved = eventData.position - eventData.pressPosition;
    if (const Transform* parent = content->parent()) {
        const Vector3 scale = parent->lossyScale();
        // At a parent scale of 2, 100 pixels are 50 local units; a zero scale yields no movement
        // instead of a division by zero.
        moved.x = scale.x != 0.0f ? moved.x / scale.x : 0.0f;
        moved.y = scale.y != 0.0f ? moved.y / scale.y : 0.0f;
    }
    Vector3 at = content->localPosition();
    // Counting from the start of the drag rather than from the last event keeps clamping from
    // adding up: a pointer that overshot the end by 40 must come back 40 before the content moves
    // again.
    if (horizontal) at.x = dragStart_.x + moved.x;
    if (vertical) at.y = dragStart_.y + moved.y;
    content->localPosition(at);
    // Writing the position back to itself lets the setter clamp it, so a drag to 1.2 ends at 1.
    if (movementType == MovementType::Clamped) normalizedPosition(normalizedPosition());
}

void ScrollRect::OnEndDrag(const PointerEventData& eventData) {
    (void)eventData;
    dragging_ = false;
}

Tweener ScrollRect::DONormalizedPos(ScrollRect* scroll, Vector2 end, float duration) {
    // The tween's functions hold a weak reference, so if the scroll view goes first they read zero
    // and write nothing.
    WeakRef<ScrollRect> s = scroll;
    return TweenRegistry::To<Vector2>([s] { return s ? s->normalizedPosition() : Vector2{0, 0}; },
                                      [s](Vector2 v) {
                                          if (s) s->normalizedPosition(v);
                                      },
                                      end, duration)
        .SetTarget(scroll);
}

Tweener ScrollRect::DOVerticalNormalizedPos(ScrollRect* scroll, float end, float duration) {
    WeakRef<ScrollRect> s = scroll;
    return TweenRegistry::To<float>([s] { return s ? s->verticalNormalizedPosition() : 0.0f; },
                                    [s](float v) {
                                        if (s) s->verticalNormalizedPosition(v);
                                    },
                                    end, duration)
        .SetTarget(scroll);
}

}  // namespace platform
