/*
 * Slides an arrow between points with one reusable tween. SetIndex must come first, as it creates
 * the tween that Move retargets and Stop pauses.
 */
#include "world/ConveyorArrow.h"

#include "platform/engine/Transform.h"
#include "platform/tween/TweenShortcuts.h"

void ConveyorArrow::SetIndex(int pointIndex, float moveTerm) {
    index = pointIndex;
    KillTween();
    moveTween = platform::TweenShortcuts::LocalMove(transform(), platform::Vector3(0, 0, 0), moveTerm);
    // Without this a finished slide would kill the tween, and the next Move could not reuse it.
    moveTween.SetAutoKill(false);
    moveTween.Pause();
}

void ConveyorArrow::Move(const std::vector<platform::Vector3>& movePoses) {
    if (movePoses.empty()) return;
    ++index;
    // With 4 points, index 3 becomes 4, so the arrow jumps to point 0 and heads for point 1.
    if (index >= static_cast<int>(movePoses.size())) {
        index = 0;
        transform()->localPosition(movePoses[0]);
        index = 1;
    }
    if (index >= static_cast<int>(movePoses.size())) return;
    moveTween.ChangeEndValue<platform::Vector3>(movePoses[static_cast<size_t>(index)], -1.0f, true);
    moveTween.Play();
}

void ConveyorArrow::Stop() { moveTween.Pause(); }

void ConveyorArrow::KillTween() {
    moveTween.Kill();
    moveTween = {};
}

void ConveyorArrow::OnDisable() { KillTween(); }
void ConveyorArrow::OnDestroy() { KillTween(); }
