#pragma once

#include "platform/engine/Component.h"
#include "platform/tween/Ease.h"

namespace platform {
class Image;
}

// Pulses a UI image's alpha between two values for as long as it is enabled, on game time.
class ImageFader : public platform::Component {
public:
    static constexpr bool COPYABLE = true;

    ImageFader() : platform::Component(false) {}
    ImageFader(const ImageFader& other) = default;

    platform::Image* render = nullptr;
    float startValue = 0.0f;
    float endValue = 0.7f;
    platform::Ease ease = platform::Ease::InOutSine;
    float startDelay = 0.0f;
    float fadeTime = 1.0f;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const platform::CloneMap& map) override;
};
