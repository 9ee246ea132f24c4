#pragma once

#include "Tessary/Easing/EaseType.h"
#include "Tessary/Easing/EasingType.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"
#include "platform/render/Color.h"
#include "platform/tween/Easing.h"

namespace Tessary {

// The engine's easing equations (platform::Easing), also by the framework's authored choice of a curve.
class Easing : public platform::Easing {
public:
    using platform::Easing::Bezier;
    using platform::Easing::Ease;

    // The InSine curve, under its historical name.
    static constexpr float (&InSinue)(float from, float to, float t) = platform::Easing::InSine;

    // By an authored choice: None is Linear, Ease its named ease, Curve its curve; any other kind answers `from`.
    static float Ease(const EasingType& easing, float from, float to, float t);
    static platform::Vector3 Ease(const EasingType& easing, const platform::Vector3& from, const platform::Vector3& to,
                                  float t);
    static platform::Quaternion Ease(const EasingType& easing, const platform::Quaternion& from,
                                     const platform::Quaternion& to, float t);
    static platform::Color Ease(const EasingType& easing, const platform::Color& from, const platform::Color& to,
                                float t);

    // As the engine's Bezier by the authored choice; Linear for kind None, and any other kind answers a.
    static platform::Vector3 Bezier(const EasingType& easing, const platform::Vector3& a, const platform::Vector3& b,
                                    const platform::Vector3& c, float t);
};

}  // namespace Tessary
