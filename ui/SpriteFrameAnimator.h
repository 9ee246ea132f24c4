#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"

namespace platform {
class Sprite;
}

// The frame loop of the sprite animators: while enabled, the frames are shown one after another, `duration`
// seconds of game time each, round and round. An animator without frames or without anything to show them on
// says so once and stays still.
class SpriteFrameAnimator : public platform::Component {
public:
    float duration = 0.1f;
    std::vector<const platform::Sprite*> sprites;
    int curIdx = 0;  // the next frame
    int maxIdx = 0;  // the frame count, taken at creation

protected:
    SpriteFrameAnimator() : platform::Component(false) {}
    SpriteFrameAnimator(const SpriteFrameAnimator& other)
        : platform::Component(other), duration(other.duration), sprites(other.sprites), curIdx(other.curIdx) {}

    virtual bool HasTarget() const = 0;
    virtual void Show(const platform::Sprite* sprite) = 0;

    void Awake() override { maxIdx = static_cast<int>(sprites.size()); }
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Routine Loop();

    platform::Coroutine _co;
    bool warned_ = false;
};
