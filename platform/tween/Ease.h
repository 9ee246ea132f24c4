#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// The named easing curves (see Easing for their equations), in the order authored data stores them. A tween that
// is given none eases OutQuad, a sequence Linear.
enum class Ease : int32_t {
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

// An authored curve in place of a named ease (the fraction of the way at t).
using EaseCurve = std::function<float(float t)>;

// The fraction of the way at t in 0..1 (which may overshoot); a value outside the enum answers t.
float EvaluateEase(Ease ease, float t);

}  // namespace platform
