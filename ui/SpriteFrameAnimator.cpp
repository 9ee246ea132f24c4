/*
 * Steps through the frames in a coroutine that enabling starts and disabling stops; curIdx
 * outlives it, so the loop resumes with the next frame.
 */
#include "ui/SpriteFrameAnimator.h"

#include "platform/engine/Debug.h"
#include "platform/engine/YieldInstruction.h"

void SpriteFrameAnimator::OnEnable() {
    if (_co.IsRunning()) return;
    if (maxIdx < 1 || !HasTarget()) {
        if (!warned_) platform::Debug::LogWarning("A sprite animator has no frames to show", this);
        warned_ = true;
        return;
    }
    _co = StartCoroutine(Loop());
}

void SpriteFrameAnimator::OnDisable() {
    if (_co.IsRunning()) StopCoroutine(_co);
    _co = {};
}

platform::Routine SpriteFrameAnimator::Loop() {
    const platform::WaitForSeconds frame(duration);
    for (;;) {
        // curIdx can be copied or set from outside, so it is checked before it indexes the frames.
        if (curIdx >= maxIdx) curIdx = 0;
        Show(sprites[static_cast<size_t>(curIdx)]);
        if (++curIdx >= maxIdx) curIdx = 0;
        co_yield frame;
    }
}
