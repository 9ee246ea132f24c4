/*
 * Runs a timed burn: starting tells the owner and schedules the stop, whose handle is kept so that
 * a restart, an exit or destruction can cancel it.
 */
#include "rules/Burner.h"

#include "Tessary/Util/Util.h"
#include "platform/engine/Timing.h"
#include "platform/engine/WeakRef.h"

void Burner::OnEnter(Toggle onToggleBurning) {
    _onToggleBurning = std::move(onToggleBurning);
    _isBurning = false;
}

void Burner::OnStartBurning(float duration) {
    _isBurning = true;
    if (_onToggleBurning) _onToggleBurning(true);
    // A stop left from an earlier burn would cut this one short.
    CancelStop();
    platform::WeakRef<Burner> self(this);
    stopHandle = Tessary::Util::WaitSecond(
        [self] {
            if (Burner* burner = self.get()) {
                // Cleared before the owner is told, so that a new burn started from its callback
                // keeps its own handle.
                burner->stopHandle = {};
                burner->OnStopBurning();
            }
        },
        duration, platform::Segment::Update);
}

void Burner::OnStopBurning() {
    _isBurning = false;
    if (_onToggleBurning) _onToggleBurning(false);
}

void Burner::OnExit() {
    CancelStop();
    Toggle toggle = std::move(_onToggleBurning);
    _onToggleBurning = nullptr;
    if (toggle) toggle(false);
}

void Burner::CancelStop() {
    if (stopHandle) platform::Timing::KillCoroutines(stopHandle);
    stopHandle = {};
}

void Burner::OnDestroy() { CancelStop(); }
