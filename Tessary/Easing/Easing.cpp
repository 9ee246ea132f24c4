#include "Tessary/Easing/Easing.h"

namespace Tessary {
namespace {

using platform::Color;
using platform::Quaternion;
using platform::Vector3;

template <class T>
T EaseBy(const EasingType& easing, const T& from, const T& to, float t) {
    switch (easing.easeKind) {
        case EasingType::EasingKind::None:
            return Easing::Ease(EaseType::Linear, from, to, t);
        case EasingType::EasingKind::Ease:
            return Easing::Ease(easing.ease, from, to, t);
        case EasingType::EasingKind::Curve:
            return Easing::Ease(easing.curve, from, to, t);
    }
    return from;
}

}  // namespace

float Easing::Ease(const EasingType& easing, float from, float to, float t) { return EaseBy(easing, from, to, t); }
Vector3 Easing::Ease(const EasingType& easing, const Vector3& from, const Vector3& to, float t) {
    return EaseBy(easing, from, to, t);
}
Quaternion Easing::Ease(const EasingType& easing, const Quaternion& from, const Quaternion& to, float t) {
    return EaseBy(easing, from, to, t);
}
Color Easing::Ease(const EasingType& easing, const Color& from, const Color& to, float t) {
    return EaseBy(easing, from, to, t);
}

Vector3 Easing::Bezier(const EasingType& easing, const Vector3& a, const Vector3& b, const Vector3& c, float t) {
    switch (easing.easeKind) {
        case EasingType::EasingKind::None:
            return Bezier(EaseType::Linear, a, b, c, t);
        case EasingType::EasingKind::Ease:
            return Bezier(easing.ease, a, b, c, t);
        case EasingType::EasingKind::Curve:
            return Bezier(easing.curve, a, b, c, t);
    }
    return a;
}

}  // namespace Tessary
