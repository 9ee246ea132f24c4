#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"

namespace platform {
class Image;
class Sprite;
}  // namespace platform

// Cycles a UI image through its frames, `duration` seconds of game time each, while enabled; disabled, it starts
// again from the first frame.
class UIImageAnimator : public platform::Component {
public:
    static constexpr bool COPYABLE = true;

    UIImageAnimator() : platform::Component(false) {}
    UIImageAnimator(const UIImageAnimator& other)
        : platform::Component(other), image(other.image), duration(other.duration), sprites(other.sprites) {}

    platform::Image* image = nullptr;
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
