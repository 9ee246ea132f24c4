/*
 * Moves a holder by a relative offset over a tween, one at a time. Stop completes the old tween
 * before the new start position is read, so no distance is lost.
 */
#include "ui/tabs/QuestHolderMover.h"

#include "platform/engine/Transform.h"
#include "platform/tween/TweenShortcuts.h"

void QuestHolderMover::Move(platform::Transform* holder, float deltaY) {
    Stop();
    if (holder == nullptr) return;
    platform::Vector3 end = holder->localPosition();
    end.y += deltaY;
    tween_ = platform::TweenShortcuts::LocalMove(holder, end, FOCUS_DURATION);
}

void QuestHolderMover::Stop() {
    if (tween_.IsActive()) {
        tween_.Complete();
        tween_.Kill();
    }
    tween_ = {};
}
