/*
 * Computes eased values from stateless equations, each turning t into a fraction of the way and
 * scaling it between two ends. A table indexed by the Ease number picks the equation. The Ease and
 * Bezier overloads run it, or an authored curve, and use the resulting fraction to blend vectors,
 * rotations and colours. Fractions are not clamped after easing, so an overshoot carries through
 * to the result.
 */
#include "platform/tween/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float BACK = 1.70158f;
constexpr float BACK_IN_OUT = BACK * 1.525f;
constexpr float ELASTIC_PERIOD = 0.4f;
constexpr float ELASTIC_PHASE = 0.1f;
// Distance from an end within which the exponential and elastic curves answer that end outright,
// since their powers of two only come close to it: 2^-10 would leave about 0.001.
constexpr float NEAR = 1e-6f;

float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }
float Span(float from, float to, float g) { return from + (to - from) * g; }

// Four parabolas of the same steepness. Each later one is shifted to its own centre and raised so
// that it meets its neighbour at 1: at t = 1/2.75 the first gives 7.5625 / 2.75^2 = 1, and the
// second 0.25 + 0.75 = 1.
float BounceOut(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// The phase is a quarter of the period, so the wave is -1 at t = 0. The elastic curves rely on
// this to start or finish on their ends.
float ElasticWave(float t) { return std::sin((t - ELASTIC_PHASE) * 2.0f * PI / ELASTIC_PERIOD); }

Quaternion Nlerp(const Quaternion& a, Quaternion b, float u) {
    // q and -q are the same rotation; flipping b when the dot product is negative makes the blend
    // take the shorter way round.
    if (Quaternion::Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    const Quaternion q(a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u, a.z + (b.z - a.z) * u, a.w + (b.w - a.w) * u);
    // A straight blend between unit quaternions is shorter than unit length, so it has to be
    // scaled back to be a rotation.
    return q.normalized();
}

// The three weights add up to 1 for any u, so a u outside 0..1 extends the same parabola.
Vector3 QuadraticBezier(const Vector3& a, const Vector3& b, const Vector3& c, float u) {
    const float v = 1.0f - u;
    return a * (v * v) + b * (2.0f * u * v) + c * (u * u);
}

}  // namespace

float Easing::Linear(float from, float to, float t) { return Span(from, to, Clamp01(t)); }
float Easing::InQuad(float from, float to, float t) {
    t = Clamp01(t);
    return Span(from, to, t * t);
}
float Easing::OutQuad(float from, float to, float t) {
    t = Clamp01(t);
    // Equals 1 - (1 - t)^2: at t = 0.5 the value is already 0.75 of the way.
    return Span(from, to, -t * (t - 2.0f));
}
float Easing::InOutQuad(float from, float to, float t) {
    // The InOut curves double t to 0..2: below 1 they run the In shape at half height, above it
    // the Out shape over the remaining half. Here t = 0.75 becomes 1.5, then 0.5, and gives 0.875.
    t = Clamp01(t) * 2.0f;
    if (t < 1.0f) return Span(from, to, 0.5f * t * t);
    t -= 1.0f;
    return Span(from, to, -0.5f * (t * (t - 2.0f) - 1.0f));
}
float Easing::InQuart(float from, float to, float t) {
    t = Clamp01(t);
    return Span(from, to, t * t * t * t);
}
float Easing::OutQuart(float from, float to, float t) {
    // Shifting t to -1..0 measures the distance left. An even power loses the sign, so the result
    // is negated: at t = 0.5, -(0.0625 - 1) = 0.9375.
    t = Clamp01(t) - 1.0f;
    return Span(from, to, -(t * t * t * t - 1.0f));
}
float Easing::InOutQuart(float from, float to, float t) {
    t = Clamp01(t) * 2.0f;
    if (t < 1.0f) return Span(from, to, 0.5f * t * t * t * t);
    t -= 2.0f;
    return Span(from, to, -0.5f * (t * t * t * t - 2.0f));
}
float Easing::InQuint(float from, float to, float t) {
    t = Clamp01(t);
    return Span(from, to, t * t * t * t * t);
}
float Easing::OutQuint(float from, float to, float t) {
    // An odd power keeps the minus sign, so adding 1 is enough: at t = 0.5, -0.03125 + 1 =
    // 0.96875.
    t = Clamp01(t) - 1.0f;
    return Span(from, to, t * t * t * t * t + 1.0f);
}
float Easing::InOutQuint(float from, float to, float t) {
    t = Clamp01(t) * 2.0f;
    if (t < 1.0f) return Span(from, to, 0.5f * t * t * t * t * t);
    t -= 2.0f;
    return Span(from, to, 0.5f * (t * t * t * t * t + 2.0f));
}
float Easing::InCubic(float from, float to, float t) {
    t = Clamp01(t);
    return Span(from, to, t * t * t);
}
float Easing::OutCubic(float from, float to, float t) {
    t = Clamp01(t) - 1.0f;
    return Span(from, to, t * t * t + 1.0f);
}
float Easing::InOutCubic(float from, float to, float t) {
    t = Clamp01(t) * 2.0f;
    if (t < 1.0f) return Span(from, to, 0.5f * t * t * t);
    // From 1..2 to -1..0, so the cube is the distance still to go: t = 0.75 gives -0.5, then 0.5 *
    // (-0.125 + 2) = 0.9375.
    t -= 2.0f;
    return Span(from, to, 0.5f * (t * t * t + 2.0f));
}
float Easing::InExpo(float from, float to, float t) {
    t = Clamp01(t);
    // Only the start needs this: at t = 1 the power is 2^0, which is exactly 1.
    if (t < NEAR) return from;
    return Span(from, to, std::pow(2.0f, 10.0f * (t - 1.0f)));
}
float Easing::OutExpo(float from, float to, float t) {
    t = Clamp01(t);
    if (t > 1.0f - NEAR) return to;
    return Span(from, to, 1.0f - std::pow(2.0f, -10.0f * t));
}
float Easing::InOutExpo(float from, float to, float t) {
    t = Clamp01(t);
    if (t < NEAR) return from;
    if (t > 1.0f - NEAR) return to;
    t *= 2.0f;
    if (t < 1.0f) return Span(from, to, 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f)));
    // Both halves give 0.5 where they meet, at a doubled t of 1.
    return Span(from, to, 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t - 1.0f))));
}
float Easing::InCirc(float from, float to, float t) {
    t = Clamp01(t);
    // A quarter circle. The clamp on t keeps the square root's argument from going negative.
    return Span(from, to, -(std::sqrt(1.0f - t * t) - 1.0f));
}
float Easing::OutCirc(float from, float to, float t) {
    t = Clamp01(t) - 1.0f;
    return Span(from, to, std::sqrt(1.0f - t * t));
}
float Easing::InOutCirc(float from, float to, float t) {
    t = Clamp01(t) * 2.0f;
    if (t < 1.0f) return Span(from, to, -0.5f * (std::sqrt(1.0f - t * t) - 1.0f));
    t -= 2.0f;
    return Span(from, to, 0.5f * (std::sqrt(1.0f - t * t) + 1.0f));
}
float Easing::InSine(float from, float to, float t) {
    t = Clamp01(t);
    // A quarter of a cosine wave, flat at the start and steepest at the end; InOutSine uses a half
    // wave, flat at both.
    return Span(from, to, 1.0f - std::cos(t * PI * 0.5f));
}
float Easing::OutSine(float from, float to, float t) {
    t = Clamp01(t);
    return Span(from, to, std::sin(t * PI * 0.5f));
}
float Easing::InOutSine(float from, float to, float t) {
    t = Clamp01(t);
    return Span(from, to, -0.5f * (std::cos(PI * t) - 1.0f));
}
float Easing::InElastic(float from, float to, float t) {
    t = Clamp01(t);
    if (t < NEAR) return from;
    if (t > 1.0f - NEAR) return to;
    // The power grows to 1 as t nears 1, where the wave is -1; the leading minus turns that into
    // arrival at `to`. On the way the value swings to both sides of the start.
    return Span(from, to, -std::pow(2.0f, 10.0f * (t - 1.0f)) * ElasticWave(t - 1.0f));
}
float Easing::OutElastic(float from, float to, float t) {
    t = Clamp01(t);
    if (t < NEAR) return from;
    if (t > 1.0f - NEAR) return to;
    // The power shrinks from 1 while the wave starts at -1, so the sum starts at 0 and then swings
    // around 1 ever more weakly.
    return Span(from, to, std::pow(2.0f, -10.0f * t) * ElasticWave(t) + 1.0f);
}
float Easing::InOutElastic(float from, float to, float t) {
    t = Clamp01(t);
    if (t < NEAR) return from;
    if (t > 1.0f - NEAR) return to;
    t *= 2.0f;
    // Both halves use the same wave, which is -1 at a doubled t of 1, so each gives 0.5 there and
    // the curve has no jump.
    if (t < 1.0f) return Span(from, to, -0.5f * std::pow(2.0f, 10.0f * (t - 1.0f)) * ElasticWave(t - 1.0f));
    return Span(from, to, 0.5f * std::pow(2.0f, -10.0f * (t - 1.0f)) * ElasticWave(t - 1.0f) + 1.0f);
}
// The Out bounce played backwards and upside down.
float Easing::InBounce(float from, float to, float t) { return Span(from, to, 1.0f - BounceOut(1.0f - Clamp01(t))); }
float Easing::OutBounce(float from, float to, float t) { return Span(from, to, BounceOut(Clamp01(t))); }
float Easing::InOutBounce(float from, float to, float t) {
    t = Clamp01(t);
    if (t < 0.5f) return Span(from, to, 0.5f * (1.0f - BounceOut(1.0f - t * 2.0f)));
    return Span(from, to, 0.5f * BounceOut(t * 2.0f - 1.0f) + 0.5f);
}
float Easing::InBack(float from, float to, float t) {
    t = Clamp01(t);
    // Negative while t is below 1.70158 / 2.70158, about 0.63, so the value first backs away from
    // `from`: at t = 0.5 it is about -0.088. The deepest point is about a tenth of the way.
    return Span(from, to, t * t * ((BACK + 1.0f) * t - BACK));
}
float Easing::OutBack(float from, float to, float t) {
    t = Clamp01(t) - 1.0f;
    return Span(from, to, t * t * ((BACK + 1.0f) * t + BACK) + 1.0f);
}
float Easing::InOutBack(float from, float to, float t) {
    t = Clamp01(t) * 2.0f;
    // Each half is scaled by 0.5, which would halve the overshoot as well; the larger constant
    // brings it back to about a tenth of the whole way.
    if (t < 1.0f) return Span(from, to, 0.5f * (t * t * ((BACK_IN_OUT + 1.0f) * t - BACK_IN_OUT)));
    t -= 2.0f;
    return Span(from, to, 0.5f * (t * t * ((BACK_IN_OUT + 1.0f) * t + BACK_IN_OUT) + 2.0f));
}

const std::array<Easing::Func, 31>& Easing::EaseFunctions() {
    // The order must match the Ease enum entry for entry, as its numeric value is the index here
    // and in EvaluateEase.
    static const std::array<Func, 31> table = {
        &Linear,       &InQuad,     &OutQuad,   &InOutQuad,   &InQuart,    &OutQuart,  &InOutQuart, &InQuint,
        &OutQuint,     &InOutQuint, &InCubic,   &OutCubic,    &InOutCubic, &InExpo,    &OutExpo,    &InOutExpo,
        &InCirc,       &OutCirc,    &InOutCirc, &InSine,      &OutSine,    &InOutSine, &InElastic,  &OutElastic,
        &InOutElastic, &InBounce,   &OutBounce, &InOutBounce, &InBack,     &OutBack,   &InOutBack,
    };
    return table;
}

// Throws where EvaluateEase would quietly fall back to t. The test is on a signed int, so negative
// values need their own check.
Easing::Func Easing::Function(platform::Ease type) {
    const int i = static_cast<int>(type);
    if (i < 0 || i >= static_cast<int>(EaseFunctions().size())) {
        throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'type', value " +
                                std::to_string(i) + ")");
    }
    return EaseFunctions()[static_cast<size_t>(i)];
}

float Easing::Difference(Func, float a, float b) { return b - a; }

float Easing::Ease(platform::Ease type, float from, float to, float t) {
    // The ends are answered before the lookup, so a type outside the enum throws only for t
    // strictly between 0 and 1.
    if (t <= 0.0f) return from;
    if (t >= 1.0f) return to;
    return Function(type)(from, to, t);
}
Vector3 Easing::Ease(platform::Ease type, const Vector3& from, const Vector3& to, float t) {
    if (t <= 0.0f) return from;
    if (t >= 1.0f) return to;
    // Easing from 0 to 1 gives the fraction once for all components; the unclamped blend lets Back
    // and Elastic pass beyond the ends.
    return Vector3::LerpUnclamped(from, to, Function(type)(0.0f, 1.0f, t));
}
Quaternion Easing::Ease(platform::Ease type, const Quaternion& from, const Quaternion& to, float t) {
    if (t <= 0.0f) return from;
    if (t >= 1.0f) return to;
    return Nlerp(from, to, Function(type)(0.0f, 1.0f, t));
}
Color Easing::Ease(platform::Ease type, const Color& from, const Color& to, float t) {
    if (t <= 0.0f) return from;
    if (t >= 1.0f) return to;
    return Color::LerpUnclamped(from, to, Function(type)(0.0f, 1.0f, t));
}

float Easing::Ease(const AnimationCurve& curve, float from, float to, float t) {
    if (t <= 0.0f) return from;
    if (t >= 1.0f) return to;
    return curve.Evaluate(t);
}
Vector3 Easing::Ease(const AnimationCurve& curve, const Vector3& from, const Vector3& to, float t) {
    if (t <= 0.0f) return from;
    if (t >= 1.0f) return to;
    // Here the curve's value is a fraction of the way: 0.5 lands midway and 1.2 goes past `to`.
    return Vector3::LerpUnclamped(from, to, curve.Evaluate(t));
}
Quaternion Easing::Ease(const AnimationCurve& curve, const Quaternion& from, const Quaternion& to, float t) {
    if (t <= 0.0f) return from;
    if (t >= 1.0f) return to;
    return Nlerp(from, to, curve.Evaluate(t));
}
Color Easing::Ease(const AnimationCurve& curve, const Color& from, const Color& to, float t) {
    if (t <= 0.0f) return from;
    if (t >= 1.0f) return to;
    return Color::LerpUnclamped(from, to, curve.Evaluate(t));
}

// Unlike Ease there is no early answer at the ends, so a type outside the enum throws at every t.
Vector3 Easing::Bezier(platform::Ease type, const Vector3& a, const Vector3& b, const Vector3& c, float t) {
    return QuadraticBezier(a, b, c, Function(type)(0.0f, 1.0f, t));
}
Vector3 Easing::Bezier(const AnimationCurve& curve, const Vector3& a, const Vector3& b, const Vector3& c, float t) {
    // t reaches the curve unclamped, and the path starts at a and finishes at c only if the
    // curve's values there are 0 and 1.
    return QuadraticBezier(a, b, c, curve.Evaluate(t));
}
}  // namespace platform
