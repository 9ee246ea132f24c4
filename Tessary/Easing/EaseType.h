#pragma once

#include <cstdint>

#include "Tessary/Util/EnumNames.h"

namespace Tessary {

// The named easing curves, in the order authored data stores them.
enum class EaseType : int32_t {
    Linear = 0,
    InQuad,
    OutQuad,
    InOutQuad,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InSine,
    OutSine,
    InOutSine,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    InBack,
    OutBack,
    InOutBack,
};
TESSARY_ENUM(EaseType, Linear, InQuad, OutQuad, InOutQuad, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint,
             InCubic, OutCubic, InOutCubic, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InSine, OutSine,
             InOutSine, InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce, InBack, OutBack,
             InOutBack)

}  // namespace Tessary
