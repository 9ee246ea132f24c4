#pragma once

#include <cstdint>

#include "Tessary/Easing/EaseType.h"
#include "Tessary/Util/EnumNames.h"
#include "platform/tween/AnimationCurve.h"

namespace Tessary {

// One authored choice of a curve: a named ease or a keyed curve (none: linear).
class EasingType {
public:
    enum class EasingKind : int32_t { None = 0, Ease = 1, Curve = 2 };
    TESSARY_ENUM_IN_CLASS(EasingKind, None, Ease, Curve)

    EasingKind easeKind = EasingKind::None;
    platform::AnimationCurve curve;
    EaseType ease = EaseType::Linear;
};

}  // namespace Tessary
