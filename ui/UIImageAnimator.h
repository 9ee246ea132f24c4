#pragma once

#include "ui/SpriteFrameAnimator.h"

namespace platform {
class Image;
}

// Cycles a UI image through its frames; disabled, it starts again from the first frame.
class UIImageAnimator : public SpriteFrameAnimator {
public:
    static constexpr bool COPYABLE = true;

    UIImageAnimator() = default;
    UIImageAnimator(const UIImageAnimator& other) = default;

    platform::Image* image = nullptr;  // the object's own when not set

protected:
    void Awake() override;
    void OnDisable() override;
    void RemapReferences(const platform::CloneMap& map) override;
    bool HasTarget() const override { return image != nullptr; }
    void Show(const platform::Sprite* sprite) override;
};
