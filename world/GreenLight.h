#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/tween/Ease.h"

namespace platform {
class SpriteRenderer;
}

// A light that blinks while enabled: its sprite fades to endValue and back, for ever.
class GreenLight : public platform::Component {
public:
    GreenLight() : platform::Component(false) {}

    // The alpha it fades to; set on the template.
    void endValue(float value) { endValue_ = value; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetAlpha(float alpha);

    float fadeTime = 0.5f;
    float endValue_ = 0.0f;
    platform::Ease ease = platform::Ease::InOutSine;
    platform::WeakRef<platform::SpriteRenderer> render;  // found on the light's object
};
