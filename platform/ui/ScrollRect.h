#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/WeakRef.h"
#include "platform/tween/Tween.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {

class RectTransform;

// A scroll view: `content` moves inside `viewport` along the allowed axes. The normalised position is how far the
// content's hidden part has been scrolled past, per axis: 0 shows its left (bottom) edge, 1 its right (top) edge.
// On an axis where the content is no larger than the viewport the position reads 0 and setting it moves nothing.
// Clamped movement keeps the position in 0..1; unrestricted and elastic ones let it leave (elastic does not
// spring back here). A drag from the event system moves the content by the pointer's movement since the press
// (the part within the drag threshold included) on the allowed axes.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ScrollRect() : Component(false) {}

    WeakRef<RectTransform> content;
    WeakRef<RectTransform> viewport;  // this object's rectangle when none is given
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;

    Vector2 normalizedPosition() const;
    void normalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void horizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void verticalNormalizedPosition(float value);

    // The content's place when the drag began is where the pointer's movement since the press counts from.
    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;
    bool dragging() const { return dragging_; }

    // The viewport's rectangle (the given one, else this object's).
    RectTransform* viewRect() const;

    // A tween of the normalised position (target: this scroll view).
    static Tweener DONormalizedPos(ScrollRect* scroll, Vector2 end, float duration);
    static Tweener DOVerticalNormalizedPos(ScrollRect* scroll, float end, float duration);

protected:
    // A drag cut off by disabling does not go on when the view comes back.
    void OnDisable() override { dragging_ = false; }

private:
    // Per axis: the hidden length (content minus viewport, in the viewport's parent space) and the scrolled part.
    void Measure(Vector2& hidden, Vector2& scrolled) const;

    bool dragging_ = false;
    Vector3 dragStart_;  // the content's local position when the drag began
};

}  // namespace platform
