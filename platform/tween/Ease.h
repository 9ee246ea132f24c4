#pragma once

#include <functional>

namespace platform {

// How a tween's progress maps onto its value: t in 0..1 to a fraction of the way (which may overshoot).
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
    InBack,
    OutBack,
    InOutBack,
};

// An authored curve in place of a named ease (the fraction of the way at t).
using EaseCurve = std::function<float(float t)>;

float EvaluateEase(Ease ease, float t);

}  // namespace platform
