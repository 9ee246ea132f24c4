/*
 * Moves a pooled scrap piece through two reusable tweens: a jump to the floor, whose end starts a
 * flight to the hole, whose end makes the piece exit and then reports its arrival. OnGenerate
 * builds both tweens paused, and later turns only adjust and restart them.
 */
#include "world/Scrap.h"

#include "core/Rands.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenShortcuts.h"
#include "world/ScrapConfig.h"
#include "world/ScrapModel.h"
#include "world/ScrapView.h"

ScrapModel* Scrap::Model() const { return dynamic_cast<ScrapModel*>(unitModel()); }
ScrapView* Scrap::View() const { return dynamic_cast<ScrapView*>(unitView()); }

void Scrap::OnGenerate() {
    const ScrapConfig* loaded = ScrapConfig::Instance();
    const ScrapConfig defaults;
    const ScrapConfig& config = loaded != nullptr ? *loaded : defaults;
    const float h = Rands::Range(config.jumpHorizontal);
    const float v = Rands::Range(config.jumpVertical);
    const float height = Rands::Range(config.jumpHeight);
    const float time = Rands::Range(config.jumpTime);
    const float wait = Rands::Range(config.waitDelay);
    // The callbacks hold a weak reference, so a tween that finishes after the piece is gone does
    // nothing.
    platform::WeakRef<Scrap> self(this);
    jumpTween = platform::TweenShortcuts::LocalJump(transform(), platform::Vector3(h, v, 0.0f), height, 1, time);
    jumpTween.SetAutoKill(false).OnComplete([self] {
        if (Scrap* scrap = self.get()) scrap->MoveToHole();
    });
    jumpTween.Pause();
    moveTween = platform::TweenShortcuts::Move(transform(), holePos, config.moveSpeed);
    // Speed-based, so moveSpeed is in units per second and a farther hole takes longer.
    moveTween.SetSpeedBased().SetEase(platform::Ease::InCirc).SetDelay(wait).SetAutoKill(false).OnComplete([self] {
        if (Scrap* scrap = self.get()) scrap->OnArriveHole();
    });
    moveTween.Pause();
}

void Scrap::Activate(const platform::Vector3& pos) {
    transform()->localPosition(platform::Vector3(0, 0, 0));
    Unit::Activate(pos);
}

void Scrap::JumpToFloor() {
    jumpTween.ChangeStartValue(transform()->localPosition());
    jumpTween.Restart();
}

void Scrap::MoveToHole() {
    // The hole may have been set after OnGenerate built the tween, so the target is renewed for
    // each flight.
    moveTween.ChangeEndValue(holePos, -1.0f, true);
    moveTween.Restart();
}

void Scrap::OnArriveHole() {
    // Exits first, so both tweens are already paused when the callback passes the piece on.
    OnExit();
    if (onArrived) onArrived();
}

void Scrap::OnExit() {
    jumpTween.Pause();
    moveTween.Pause();
    Unit::OnExit();
}

void Scrap::OnDestroy() {
    // With auto-kill off, finished tweens stay alive and must be ended here.
    if (jumpTween.IsActive()) jumpTween.Kill();
    if (moveTween.IsActive()) moveTween.Kill();
    Unit::OnDestroy();
}
