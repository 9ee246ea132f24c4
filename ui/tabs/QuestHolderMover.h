#pragma once

#include "platform/engine/WeakRef.h"
#include "platform/tween/Tween.h"

namespace platform {
class Transform;
}

// Slides a factory tab's quest holder up or down while a factory's panel is open. A move that is still running
// is finished first, so moves add up and a move back always lands on the place it left.
class QuestHolderMover {
public:
    static constexpr float FOCUS_OFFSET = 260.0f;
    static constexpr float FOCUS_DURATION = 0.5f;

    void Move(platform::Transform* holder, float deltaY);
    void Stop();

private:
    platform::Tweener tween_;
};
