/*
 * Shows and hides one overlay, locks the back key in between, and runs the waiting callers'
 * callbacks when it hides. Each start of the hide timer follows a stop, so at most one is pending.
 * The timer ends in the same Hide() as a direct call.
 */
#include "flow/UILoading.h"

#include <utility>

#include <fmt/format.h>

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Timing.h"
#include "platform/engine/YieldInstruction.h"

void UILoading::Show(float maxLoading, Callback onHide) {
    if (platform::GameObject* overlay = objLoading.get()) overlay->SetActive(true);
    // A repeated Show drops the earlier timer even if its own maxLoading is zero, and the overlay
    // then stays until someone hides it.
    StopHideTimer();
    Tessary::UIStateManager::Send(EventName::LockBackKey, true);
    if (!_onHide) {
        _onHide = std::move(onHide);
    } else if (onHide) {
        // A third Show wraps this closure again, so callbacks still run in the order of the calls.
        _onHide = [first = std::move(_onHide), second = std::move(onHide)] {
            first();
            second();
        };
    }
    if (maxLoading > 0.0f) StartHideTimer(maxLoading);
}

void UILoading::Hide() {
    // Everything of this showing ends before the callback runs, so the callback may show the overlay again.
    StopHideTimer();
    Tessary::UIStateManager::Send(EventName::LockBackKey, false);
    Callback callback = std::exchange(_onHide, nullptr);
    if (platform::GameObject* overlay = objLoading.get()) overlay->SetActive(false);
    if (callback) callback();
}

// Replaces a pending longest wait: after Show(10, f), Hide(0.5f) closes the overlay half a second
// later.
void UILoading::Hide(float delay) {
    StopHideTimer();
    StartHideTimer(delay);
}

bool UILoading::IsShown() const {
    const platform::GameObject* overlay = objLoading.get();
    return overlay != nullptr && overlay->activeSelf();
}

void UILoading::OnDestroy() { StopHideTimer(); }

std::string UILoading::TimerTag() const { return fmt::format("UILoading#{}", GetInstanceID()); }

void UILoading::StartHideTimer(float seconds) {
    (void)platform::Timing::RunCoroutine(HideAfter(platform::WeakRef<UILoading>(this), seconds),
                                         platform::Segment::RealtimeUpdate, TimerTag());
}

void UILoading::StopHideTimer() { platform::Timing::KillCoroutines(TimerTag()); }

// Static with a weak reference, so a wait that outlasts the overlay ends without touching it.
platform::Routine UILoading::HideAfter(platform::WeakRef<UILoading> self, float seconds) {
    const platform::WaitForSecondsRealtime wait(seconds);
    co_yield wait;
    // Must stay the last step: Hide kills routines by tag, and this routine carries that tag.
    if (UILoading* loading = self.get()) loading->Hide();
}
