/*
 * Builds tweens by handing TweenRegistry::To a getter, a setter and an end value, then returns the
 * Tweener it answers. Plain properties go through Property, while the scale shakes, the local
 * jumps, the label's text and the camera's size make their own call. Lambdas that touch an object
 * hold it by WeakRef, since they run on later frames and the object may be gone by then. Shapes
 * compute each value from the start, the end and the eased fraction alone, so a step never depends
 * on the step before it.
 */
#include "platform/tween/TweenShortcuts.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WeakRef.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextReveal.h"
#include "platform/tween/TweenRegistry.h"

namespace platform {

namespace {

// A tween of one property of an object through the accessors given; once the object is gone it reads `gone` and
// writes nothing.
template <class V, class O, class Get, class Set>
Tweener Property(O* object, Get get, Set set, V gone, V end, float duration) {
    WeakRef<O> o = object;
    // V has to be spelled out: To takes std::function parameters, and the compiler cannot deduce T
    // from lambdas.
    return TweenRegistry::To<V>([o, get, gone] { return o ? get(*o) : gone; },
                                [o, set](V v) {
                                    if (o) set(*o, v);
                                },
                                end, duration)
        .SetTarget(object);
}

// The alpha of an object's colour, leaving the other channels as they are.
template <class O>
Tweener Alpha(O* object, float endAlpha, float duration) {
    return Property<float>(
        object, [](const O& o) { return o.color().a; },
        [](O& o, float a) {
            // The colour is read again at each step, so red, green or blue changed by other code
            // during the fade is kept; only alpha is overwritten.
            Color c = o.color();
            c.a = a;
            o.color(c);
        },
        1.0f, endAlpha, duration);
}

// A scale that follows `shape` around the scale it has now, and ends there.
template <class Shape>
Tweener ScaleAround(Transform* transform, float duration, Shape shape) {
    WeakRef<Transform> t = transform;
    // This end value is read when the tween is made, but the start is read when it first runs.
    // Both shapes used here ignore the end and settle on the start, so a scale changed in between
    // is the one the tween comes back to.
    const Vector3 rest = transform != nullptr ? transform->localScale() : Vector3::one();
    return TweenRegistry::To<Vector3>([t] { return t ? t->localScale() : Vector3::one(); },
                                      [t](Vector3 v) {
                                          if (t) t->localScale(v);
                                      },
                                      rest, duration, shape)
        .SetTarget(transform);
}

}  // namespace

Tweener TweenShortcuts::Move(Transform* transform, Vector3 end, float duration) {
    return Property<Vector3>(
        transform, [](const Transform& t) { return t.position(); }, [](Transform& t, Vector3 v) { t.position(v); },
        Vector3::zero(), end, duration);
}

Tweener TweenShortcuts::LocalMove(Transform* transform, Vector3 end, float duration) {
    return Property<Vector3>(
        transform, [](const Transform& t) { return t.localPosition(); },
        [](Transform& t, Vector3 v) { t.localPosition(v); }, Vector3::zero(), end, duration);
}

Tweener TweenShortcuts::Scale(Transform* transform, Vector3 end, float duration) {
    return Property<Vector3>(
        transform, [](const Transform& t) { return t.localScale(); }, [](Transform& t, Vector3 v) { t.localScale(v); },
        Vector3::one(), end, duration);
}

Tweener TweenShortcuts::Fade(SpriteRenderer* renderer, float endAlpha, float duration) {
    return Alpha(renderer, endAlpha, duration);
}

Tweener TweenShortcuts::PunchScale(Transform* transform, Vector3 punch, float duration, int vibrato,
                                   float elasticity) {
    // At least one swing: a count of 0 would hold the phase at 0 and the scale would never move.
    const int swings = std::max(vibrato, 1);
    const float elastic = std::clamp(elasticity, 0.0f, 1.0f);
    // The end is the start itself: the shape swings around it and settles there.
    auto shape = [punch, swings, elastic](const Vector3& a, const Vector3&, float f) {
        // An ease may push the fraction past 1; from there on the scale rests exactly at the start
        // instead of beginning another swing.
        if (f >= 1.0f) return a;
        // The whole part of the phase is the swing's number and the rest is the way through it.
        // With 4 swings, elasticity 0.5 and f = 0.375, the phase is 1.5: swing 1, u = 0.5, sign
        // -0.5, decay 0.625, so the scale stands at the start minus 0.3125 of the punch.
        const float phase = f * static_cast<float>(swings);
        const int swing = static_cast<int>(phase);
        const float u = phase - static_cast<float>(swing);
        const float sign = swing % 2 == 0 ? 1.0f : -elastic;
        const float decay = 1.0f - f;
        // Half a sine wave is zero at both ends of a swing, so neighbouring swings join without a
        // jump even though their sign and size differ.
        return a + punch * (sign * decay * std::sin(u * 3.14159265f));
    };
    return ScaleAround(transform, duration, shape);
}

Tweener TweenShortcuts::ShakeScale(Transform* transform, float duration, float strength, int vibrato,
                                   float randomness, bool fadeOut) {
    const int swings = std::max(vibrato, 1);
    const float spread = std::clamp(randomness, 0.0f, 180.0f);
    // The swings are drawn once, so every step of the same tween follows the same path; the last point is the rest.
    auto points = std::make_shared<std::vector<Vector3>>();
    // Two more than the swings, for the rest points at either end.
    points->reserve(static_cast<size_t>(swings) + 2);
    points->push_back(Vector3::zero());
    float angle = Random::Range(0.0f, 360.0f);
    constexpr float DEG = 3.14159265f / 180.0f;
    for (int i = 0; i < swings; ++i) {
        // With fadeOut, 4 swings and a strength of 1, the reaches are 1, 0.75, 0.5 and 0.25.
        const float reach = fadeOut ? strength * (1.0f - static_cast<float>(i) / static_cast<float>(swings))
                                    : strength;
        points->push_back(Vector3(std::cos(angle * DEG) * reach, std::sin(angle * DEG) * reach, 0.0f));
        // Half a turn sends the next swing to the opposite side, and the random part bends it off
        // that line. A spread of 0 gives a straight back-and-forth, but a number is still drawn
        // for each swing.
        angle += 180.0f + Random::Range(-spread, spread);
    }
    points->push_back(Vector3::zero());
    // The shape holds the points through a shared_ptr, so copies of it share one list and the list
    // lives as long as the tween needs it.
    auto shape = [points](const Vector3& a, const Vector3&, float f) {
        if (f >= 1.0f) return a;
        // Negative fractions are raised to 0 before the cast to an unsigned index. With 4 swings
        // there are 6 points and 5 stretches, so f = 0.5 gives 2.5: halfway from point 2 to point
        // 3.
        const float at = std::max(f, 0.0f) * static_cast<float>(points->size() - 1);
        const auto i = static_cast<size_t>(at);
        const float u = at - static_cast<float>(i);
        const Vector3& from = (*points)[i];
        const Vector3& to = (*points)[std::min(i + 1, points->size() - 1)];
        return a + from + (to - from) * u;
    };
    return ScaleAround(transform, duration, shape);
}

Tweener TweenShortcuts::Fade(Graphic* graphic, float endAlpha, float duration) {
    return Alpha(graphic, endAlpha, duration);
}

Tweener TweenShortcuts::Text(Label* label, std::string endValue, float duration, bool richText) {
    WeakRef<Label> l = label;
    // The count has to be taken before endValue is moved into the setter below.
    const float total = static_cast<float>(TextReveal::VisibleCount(endValue, richText));
    // The tweened value is the share of the text shown, from 0 to 1, so the label's present text
    // plays no part in the start.
    return TweenRegistry::To<float>([] { return 0.0f; },
                                    [l, endValue = std::move(endValue), total, richText](float f) {
                                        if (!l) return;
                                        // The small addition keeps a product that rounds to just
                                        // under a whole number, such as 6.99999, from showing one
                                        // character too few.
                                        const auto shown = static_cast<size_t>(std::floor(f * total + 1e-4f));
                                        l->text(TextReveal::Prefix(endValue, shown, richText));
                                    },
                                    1.0f, duration)
        .SetTarget(label);
}

Tweener TweenShortcuts::LocalMoveX(Transform* transform, float endX, float duration) {
    return Property<float>(
        transform, [](const Transform& t) { return t.localPosition().x; },
        [](Transform& t, float x) {
            Vector3 p = t.localPosition();
            p.x = x;
            t.localPosition(p);
        },
        0.0f, endX, duration);
}

// The setter writes alpha too, so while a Fade runs on the same graphic, whichever of the two
// steps later decides the alpha.
Tweener TweenShortcuts::ColorTo(Graphic* graphic, Color end, float duration) {
    return Property<Color>(
        graphic, [](const Graphic& g) { return g.color(); }, [](Graphic& g, Color c) { g.color(c); }, Color::white(),
        end, duration);
}

Tweener TweenShortcuts::AnchorMin(RectTransform* rect, Vector2 end, float duration) {
    return Property<Vector2>(
        rect, [](const RectTransform& r) { return r.anchorMin(); }, [](RectTransform& r, Vector2 v) { r.anchorMin(v); },
        Vector2(), end, duration);
}

Tweener TweenShortcuts::SizeDelta(RectTransform* rect, Vector2 end, float duration) {
    return Property<Vector2>(
        rect, [](const RectTransform& r) { return r.sizeDelta(); }, [](RectTransform& r, Vector2 v) { r.sizeDelta(v); },
        Vector2(), end, duration);
}

Tweener TweenShortcuts::AnchorPos(RectTransform* rect, Vector2 end, float duration) {
    return Property<Vector2>(
        rect, [](const RectTransform& r) { return r.anchoredPosition(); }, [](RectTransform& r, Vector2 v) { r.anchoredPosition(v); },
        Vector2(), end, duration);
}

Tweener TweenShortcuts::AnchorMax(RectTransform* rect, Vector2 end, float duration) {
    return Property<Vector2>(
        rect, [](const RectTransform& r) { return r.anchorMax(); }, [](RectTransform& r, Vector2 v) { r.anchorMax(v); },
        Vector2(), end, duration);
}

namespace {

// The point at eased fraction f along `arcs` arcs that rise `power` over the straight way from a to b.
Vector3 JumpPoint(const Vector3& a, const Vector3& b, float f, float power, int arcs) {
    // With 2 arcs and a power of 3, f = 0.25 gives u = 0.5 and a lift of 3, the top of the first
    // arc; f = 0.5 gives u = 0, back on the straight way.
    const float across = f * static_cast<float>(arcs);
    // From f = 1 on, u stays 1 and the lift 0, so an ease that overshoots slides along the
    // straight line instead of starting another arc.
    const float u = f >= 1.0f ? 1.0f : across - std::floor(across);
    Vector3 p = a + (b - a) * f;
    p.y += power * 4.0f * u * (1.0f - u);
    return p;
}

Tweener LocalJumpAlong(Transform* transform, Vector3 end, float duration,
                       std::function<Vector3(const Vector3&, const Vector3&, float)> shape) {
    WeakRef<Transform> t = transform;
    return TweenRegistry::To<Vector3>([t] { return t ? t->localPosition() : Vector3::zero(); },
                                      [t](Vector3 v) {
                                          if (t) t->localPosition(v);
                                      },
                                      end, duration, std::move(shape))
        .SetTarget(transform);
}

}  // namespace

Tweener TweenShortcuts::LocalJump(Transform* transform, Vector3 end, float power, int jumps, float duration) {
    const int arcs = std::max(jumps, 1);
    return LocalJumpAlong(transform, end, duration, [power, arcs](const Vector3& a, const Vector3& b, float f) {
        return JumpPoint(a, b, f, power, arcs);
    });
}

Tweener TweenShortcuts::LocalJump(Transform* transform, Vector3 end, const float* power, int jumps, float duration) {
    const int arcs = std::max(jumps, 1);
    return LocalJumpAlong(transform, end, duration, [power, arcs](const Vector3& a, const Vector3& b, float f) {
        // Reading through the pointer here, not at creation, lets a new height bend even the arc
        // in progress; the number of arcs stays as it was when the tween was made.
        return JumpPoint(a, b, f, *power, arcs);
    });
}

Tweener TweenShortcuts::OrthoSize(Camera* camera, float end, float duration) {
    WeakRef<Camera> c = camera;
    return TweenRegistry::To<float>([c] { return c ? c->orthographicSize() : 0.0f; },
                                    [c](float v) {
                                        if (c) c->orthographicSize(v);
                                    },
                                    end, duration)
        .SetTarget(camera);
}

Tweener TweenShortcuts::TimeScale(float end, float duration) {
    // The time scale belongs to no object, so no target is set, and killing by target will not
    // find this tween.
    return TweenRegistry::To<float>([] { return Time::timeScale(); }, [](float v) { Time::timeScale(v); }, end,
                                    duration)
        .SetUpdate(true);
}

}  // namespace platform
