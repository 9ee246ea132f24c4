#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/WeakRef.h"
#include "platform/tween/Tween.h"

namespace platform {

class RectTransform;

// A scroll view: `content` moves inside `viewport` along the allowed axes. The normalised position is how far the
// content's hidden part has been scrolled past, per axis: 0 shows its left (bottom) edge, 1 its right (top) edge.
// On an axis where the content is no larger than the viewport the position reads 0 and setting it moves nothing.
// Clamped movement keeps the position in 0..1; unrestricted and elastic ones let it leave (elastic does not
// spring back here). Dragging moves the content by the pointer's movement on the allowed axes.
class ScrollRect : public Component {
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

    // A pointer drag of `delta` screen pixels.
    void OnDrag(Vector2 delta);

    // The viewport's rectangle (the given one, else this object's).
    RectTransform* viewRect() const;

    // A tween of the normalised position (target: this scroll view).
    static Tweener DONormalizedPos(ScrollRect* scroll, Vector2 end, float duration);
    static Tweener DOVerticalNormalizedPos(ScrollRect* scroll, float end, float duration);

private:
    // Per axis: the hidden length (content minus viewport, in the viewport's parent space) and the scrolled part.
    void Measure(Vector2& hidden, Vector2& scrolled) const;
};

}  // namespace platform
