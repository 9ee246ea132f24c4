#pragma once

#include "Tessary/BigNum/BigNum.h"

namespace platform {
class Transform;
}

// The junk's hit-point bar over the dismantle factory.
class IHUDJunkHpBar {
public:
    virtual ~IHUDJunkHpBar() = default;
    virtual void Follow(platform::Transform* target) = 0;
    virtual void Toggle(bool isOn) = 0;
    // Shown full, with the current and maximum hit points as text.
    virtual void FillBar(const Tessary::BigNum& cur, const Tessary::BigNum& max) = 0;
    // Slides to the ratio over the duration; with a fade time of 0 or more the whole bar fades out over it.
    virtual void AnimateBar(float ratio, float duration, float fadeTime) = 0;
    virtual void OnExit() = 0;
};
