#pragma once

#include "ui/SpriteFrameAnimator.h"

namespace platform {
class SpriteRenderer;
}

// Cycles a sprite renderer through its frames; disabled, it stops where it is and resumes from there.
class SpriteRendererAnimator : public SpriteFrameAnimator {
public:
    static constexpr bool COPYABLE = true;

    SpriteRendererAnimator() = default;
    SpriteRendererAnimator(const SpriteRendererAnimator& other) = default;

    platform::SpriteRenderer* spriteRenderer = nullptr;  // the object's own when not set

protected:
    void Awake() override;
    void RemapReferences(const platform::CloneMap& map) override;
    bool HasTarget() const override { return spriteRenderer != nullptr; }
    void Show(const platform::Sprite* sprite) override;
};
