#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"

namespace platform {
class Sprite;
class SpriteRenderer;
}  // namespace platform

// Cycles a sprite renderer through its frames, `duration` seconds of game time each, while enabled; disabled, it
// stops where it is and resumes from there.
class SpriteRendererAnimator : public platform::Component {
public:
    static constexpr bool COPYABLE = true;

    SpriteRendererAnimator() : platform::Component(false) {}
    SpriteRendererAnimator(const SpriteRendererAnimator& other)
        : platform::Component(other), spriteRenderer(other.spriteRenderer), duration(other.duration),
          sprites(other.sprites), curIdx(other.curIdx) {}

    platform::SpriteRenderer* spriteRenderer = nullptr;
    float duration = 0.1f;
    std::vector<const platform::Sprite*> sprites;
    int curIdx = 0;
    int maxIdx = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    platform::Routine Loop();

    platform::Coroutine _co;
    bool warned_ = false;
};
