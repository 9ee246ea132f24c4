#pragma once

#include "Tessary/BigNum/BigNum.h"

namespace platform {
class Transform;
}

// One HUD element of the sale floor or its truck (packer counter, tap arrow, trip gauge, truck money bar). Each
// element answers the calls that make sense for it and ignores the others.
class ISaleHudElement {
public:
    virtual ~ISaleHudElement() = default;
    virtual void Activate(platform::Transform* holder) = 0;
    virtual void Toggle(bool isOn) = 0;
    virtual void Refresh() = 0;
    // The trip gauge: its fill (0 to 1) and whether the floor runs by itself.
    virtual void UpdateGauge(float fill, bool isAuto) = 0;
    // The money bar: cur of max, animated over duration seconds.
    virtual void UpdateBar(const Tessary::BigNum& cur, const Tessary::BigNum& max, float duration) = 0;
    virtual void FadeOut(float duration) = 0;
    virtual void OnExit() = 0;
};
