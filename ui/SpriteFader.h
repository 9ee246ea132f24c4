#pragma once

#include "platform/engine/Component.h"

namespace platform {
class SpriteRenderer;
}

namespace Tessary {

// Fades a sprite's alpha when enabled: once, or pulsing back and forth for ever with isLoop; on game time.
class SpriteFader : public platform::Component {
public:
    static constexpr bool COPYABLE = true;

    SpriteFader() : platform::Component(false) {}
    SpriteFader(const SpriteFader& other) = default;

    platform::SpriteRenderer* render = nullptr;
    bool isLoop = false;
    float startDelay = 0.0f;  // the looping fade only
    float fadeTime = 1.0f;
    float startAlpha = 0.0f;
    float endAlpha = 1.0f;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace Tessary
