#pragma once

#include <array>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"
#include "platform/render/Color.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"

namespace platform {

// The easing equations: each f(from, to, t) clamps t to [0, 1] and answers from + (to - from) x g(t) for its
// curve g. Back overshoots by 1.70158 (InOutBack by 1.70158 x 1.525); Elastic has period 0.4 and phase 0.1;
// Bounce bounces at the 1/2.75 segments with factor 7.5625; Expo is exactly `from` at t of about 0 (OutExpo
// exactly `to` at about 1).
class Easing {
public:
    using Func = float (*)(float from, float to, float t);

    static float Linear(float from, float to, float t);
    static float InQuad(float from, float to, float t);
    static float OutQuad(float from, float to, float t);
    static float InOutQuad(float from, float to, float t);
    static float InQuart(float from, float to, float t);
    static float OutQuart(float from, float to, float t);
    static float InOutQuart(float from, float to, float t);
    static float InQuint(float from, float to, float t);
    static float OutQuint(float from, float to, float t);
    static float InOutQuint(float from, float to, float t);
    static float InCubic(float from, float to, float t);
    static float OutCubic(float from, float to, float t);
    static float InOutCubic(float from, float to, float t);
    static float InExpo(float from, float to, float t);
    static float OutExpo(float from, float to, float t);
    static float InOutExpo(float from, float to, float t);
    static float InCirc(float from, float to, float t);
    static float OutCirc(float from, float to, float t);
    static float InOutCirc(float from, float to, float t);
    static float InSine(float from, float to, float t);
    static float OutSine(float from, float to, float t);
    static float InOutSine(float from, float to, float t);
    static float InElastic(float from, float to, float t);
    static float OutElastic(float from, float to, float t);
    static float InOutElastic(float from, float to, float t);
    static float InBounce(float from, float to, float t);
    static float OutBounce(float from, float to, float t);
    static float InOutBounce(float from, float to, float t);
    static float InBack(float from, float to, float t);
    static float OutBack(float from, float to, float t);
    static float InOutBack(float from, float to, float t);

    // The functions by Ease value.
    static const std::array<Func, 31>& EaseFunctions();
    // Throws std::out_of_range for a value outside the enum.
    static Func Function(platform::Ease type);
    // b - a; the function is not used.
    static float Difference(Func f, float a, float b);

    // t <= 0 answers `from`, t >= 1 `to`. A float is f(from, to, t); the others go from `from` to `to` by
    // u = f(0, 1, t) (component-wise; rotations by normalised linear interpolation, unclamped).
    static float Ease(platform::Ease type, float from, float to, float t);
    static Vector3 Ease(platform::Ease type, const Vector3& from, const Vector3& to, float t);
    static Quaternion Ease(platform::Ease type, const Quaternion& from, const Quaternion& to, float t);
    static Color Ease(platform::Ease type, const Color& from, const Color& to, float t);

    // With an authored curve: a float answers the curve's value at t itself (from and to play no part); the
    // others go from `from` to `to` by that value, unclamped. t <= 0 and t >= 1 answer the ends as above.
    static float Ease(const AnimationCurve& curve, float from, float to, float t);
    static Vector3 Ease(const AnimationCurve& curve, const Vector3& from, const Vector3& to, float t);
    static Quaternion Ease(const AnimationCurve& curve, const Quaternion& from, const Quaternion& to, float t);
    static Color Ease(const AnimationCurve& curve, const Color& from, const Color& to, float t);

    // The quadratic Bezier (1 - u)^2 a + 2u(1 - u) b + u^2 c, with u = f(0, 1, t) for a named ease, the curve's
    // value at t for a curve (unclamped).
    static Vector3 Bezier(platform::Ease type, const Vector3& a, const Vector3& b, const Vector3& c, float t);
    static Vector3 Bezier(const AnimationCurve& curve, const Vector3& a, const Vector3& b, const Vector3& c, float t);
};

}  // namespace platform
