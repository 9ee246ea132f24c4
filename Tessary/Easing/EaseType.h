#pragma once

#include "Tessary/Util/EnumNames.h"
#include "platform/tween/Ease.h"

namespace Tessary {

// The named easing curves, in the order authored data stores them: the engine's own.
using EaseType = platform::Ease;

}  // namespace Tessary

// The names of the curves, declared beside the enum, where EnumTraits looks for them.
namespace platform {

TESSARY_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint,
             InCubic, OutCubic, InOutCubic, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InSine, OutSine,
             InOutSine, InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce, InBack, OutBack,
             InOutBack)

}  // namespace platform
