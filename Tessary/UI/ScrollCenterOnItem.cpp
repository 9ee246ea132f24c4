/*
 * Scrolls a view so that a chosen item lands at the centre or the top left corner of its viewport.
 * World-space corners of the item and the viewport give a distance, Shift turns it into a fraction
 * of the scrollable range, and MoveTo applies the new position at once or through a tween. Bind
 * has to run first, because it fills the rectangle references that the measuring relies on.
 */
#include "Tessary/UI/ScrollCenterOnItem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace {

// World-space width and height of a rectangle.
platform::Vector2 WorldSize(const platform::RectTransform* rect) {
    if (rect == nullptr) return {0, 0};
    // Corners 0 and 2 are diagonal opposites, bottom left and top right, so their difference gives
    // both sides at once.
    const auto c = rect->GetWorldCorners();
    return {c[2].x - c[0].x, c[2].y - c[0].y};
}

bool NearlyZero(float value) { return std::fabs(value) < 1e-5f; }

}  // namespace

// A scroll view that is already assigned is kept; otherwise one is looked up on this object. The
// three rectangles are taken once, so if the scroll view or its content is replaced later, Bind
// must run again.
void ScrollCenterOnItem::Bind() {
    if (!scrollRect) scrollRect = GetComponent<platform::ScrollRect>();
    if (!scrollRect) return;
    _rtViewport = scrollRect->viewRect();
    _rtScrollRect = dynamic_cast<platform::RectTransform*>(scrollRect->transform());
    _rtContent = scrollRect->content;
}

float ScrollCenterOnItem::verticalNormalizedPos() const {
    return scrollRect ? scrollRect->verticalNormalizedPosition() : 0.0f;
}

void ScrollCenterOnItem::verticalNormalizedPos(float value) {
    if (scrollRect) scrollRect->verticalNormalizedPosition(value);
}

// The position is used as given, without the clamping that MoveTo does. Without a scroll view the
// call returns and onEnd is not run.
void ScrollCenterOnItem::ScrollTo(float pos, float duration, Callback onEnd) {
    if (!scrollRect) return;
    if (NearlyZero(duration)) {
        verticalNormalizedPos(pos);
        if (onEnd) onEnd();
        return;
    }
    platform::ScrollRect::DOVerticalNormalizedPos(scrollRect.get(), pos, duration).OnComplete([onEnd] {
        if (onEnd) onEnd();
    });
}

platform::Vector3 ScrollCenterOnItem::GetWidgetWorldPoint(const platform::RectTransform* target) {
    if (target == nullptr) return {};
    const auto c = target->GetWorldCorners();
    // The midpoint of two opposite corners is the visual centre wherever the pivot lies.
    return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f, c[0].z};
}

platform::Vector3 ScrollCenterOnItem::GetWidgetWorldPoint_LT(const platform::RectTransform* target) {
    if (target == nullptr) return {};
    return target->GetWorldCorners()[1];
}

platform::Vector3 ScrollCenterOnItem::GetWorldPointInWidget(const platform::RectTransform* target,
                                                            const platform::Vector3& worldPoint) {
    return target != nullptr ? target->InverseTransformPoint(worldPoint) : worldPoint;
}

// The result is in the local space of the scroll view's own rectangle; while that reference is
// empty, the world point comes back unconverted.
platform::Vector3 ScrollCenterOnItem::GetItemCenterPosInScroll(const platform::RectTransform* target) const {
    return GetWorldPointInWidget(_rtScrollRect.get(), GetWidgetWorldPoint(target));
}

// The normalised shift that brings `item` onto `view` (both world points); none on an axis that does not scroll
// or whose content is no larger than the scroll view.
platform::Vector2 ScrollCenterOnItem::Shift(const platform::Vector3& item, const platform::Vector3& view) const {
    // Before Bind both sizes are zero, so both hidden lengths are zero and the shift is zero as
    // well.
    const platform::Vector2 content = WorldSize(_rtContent.get());
    const platform::Vector2 scroll = WorldSize(_rtScrollRect.get());
    const float hiddenX = content.x - scroll.x;
    const float hiddenY = content.y - scroll.y;
    // Reads scrollRect without a test, so callers must have checked it.
    const float dx = scrollRect->horizontal ? view.x - item.x : 0.0f;
    const float dy = scrollRect->vertical ? view.y - item.y : 0.0f;
    // Dividing by the hidden length gives normalised units, and the zero test avoids a division by
    // zero. With content 1000 high in a view of 400, 600 is hidden; an item 150 below the view
    // point gives 150 / 600 = 0.25, and subtracting that takes the position from 1 to 0.75.
    return {NearlyZero(hiddenX) ? 0.0f : dx / hiddenX, NearlyZero(hiddenY) ? 0.0f : dy / hiddenY};
}

// Returns the shift relative to the current position, not an absolute one. When both axes scroll,
// the horizontal value is returned.
float ScrollCenterOnItem::CalcItemNormalizedPos(const platform::RectTransform* target) const {
    if (!scrollRect) return 0.0f;
    const platform::Vector2 shift = Shift(GetWidgetWorldPoint(target), GetWidgetWorldPoint(_rtViewport.get()));
    return scrollRect->horizontal ? shift.x : shift.y;
}

// Expects a valid scrollRect, which both callers check first. The callback runs before the return
// on a jump, and on completion of the tween otherwise.
void ScrollCenterOnItem::MoveTo(platform::Vector2 goal, bool jump, float duration, Callback onEnd) {
    if (scrollRect->movementType != platform::ScrollRect::MovementType::Unrestricted) {
        // Items near an end cannot reach the requested place without scrolling past the content,
        // so a goal of -0.15 becomes 0. Unrestricted views keep the goal as it is.
        goal = {std::clamp(goal.x, 0.0f, 1.0f), std::clamp(goal.y, 0.0f, 1.0f)};
    }
    if (jump) {
        scrollRect->normalizedPosition(goal);
        if (onEnd) onEnd();
        return;
    }
    platform::ScrollRect::DONormalizedPos(scrollRect.get(), goal, duration).OnComplete([onEnd] {
        if (onEnd) onEnd();
    });
}

void ScrollCenterOnItem::CenterOnItem(const platform::RectTransform* target, float duration, Callback onEnd) {
    // With nothing to scroll or no target the call ends here without running onEnd, so callers
    // must not depend on it for cleanup.
    if (!scrollRect || target == nullptr) return;
    const platform::Vector2 shift = Shift(GetWidgetWorldPoint(target), GetWidgetWorldPoint(_rtViewport.get()));
    MoveTo(scrollRect->normalizedPosition() - shift, Snap || NearlyZero(duration), duration, std::move(onEnd));
}

void ScrollCenterOnItem::TopOnItem(const platform::RectTransform* target, float duration, Callback onEnd) {
    if (!scrollRect || target == nullptr) return;
    // Comparing the top left corners of both rectangles lines up top edges on a vertical view and
    // left edges on a horizontal one.
    const platform::Vector2 shift =
        Shift(GetWidgetWorldPoint_LT(target), GetWidgetWorldPoint_LT(_rtViewport.get()));
    MoveTo(scrollRect->normalizedPosition() - shift, Snap, duration, std::move(onEnd));
}

void ScrollCenterOnItem::CenterOnItemDelayed(const platform::RectTransform* target, float duration, Callback onEnd) {
    (void)StartCoroutine(Delayed(const_cast<platform::RectTransform*>(target), duration, std::move(onEnd)));
}

// The parameters are taken by value because the routine outlives the call that started it. The
// weak reference lets it notice a target destroyed in the meantime.
platform::Routine ScrollCenterOnItem::Delayed(platform::WeakRef<platform::RectTransform> target, float duration,
                                              Callback onEnd) {
    // Measuring happens only after this pause, so the corners are those the item has when the
    // routine resumes. If the target is gone by then, neither the scroll nor onEnd happens.
    co_yield nullptr;
    if (target) CenterOnItem(target.get(), duration, std::move(onEnd));
}
