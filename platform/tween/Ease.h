#pragma once

#include <functional>

namespace platform {

// How a tween's progress maps onto its value: t in 0..1 to a fraction of the way (which may overshoot). The
// usual easing equations; a tween that is given none eases OutQuad, a sequence Linear.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
};

// An authored curve in place of a named ease (the fraction of the way at t).
using EaseCurve = std::function<float(float t)>;

float EvaluateEase(Ease ease, float t);

}  // namespace platform
