/*
 * Runs the screen cover as a chain in which each step starts the next. Play fires the close
 * trigger; the end of that clip starts a delay, then the fade-out callback runs, then a wait,
 * timed or by predicate, then the wait callback and the open trigger, and the end of the opening
 * clip deactivates the object. Callbacks sit in slots that are emptied when run, while the delay,
 * the wait duration and the predicate persist into the next run.
 */
#include "ui/UITransition.h"

#include <utility>

#include "Tessary/Routine/YieldCache.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Timing.h"
#include "platform/engine/YieldInstruction.h"
#include "platform/render/Animator.h"
#include "platform/render/AnimatorController.h"

namespace {

// Takes a one-shot callback out before calling it, so a callback may set the next one.
void CallOnce(UITransition::Callback& slot) {
    UITransition::Callback callback = std::exchange(slot, nullptr);
    if (callback) callback();
}

}  // namespace

std::shared_ptr<const platform::AnimatorController> UITransition::MakeController(float closeSeconds,
                                                                                 float openSeconds) {
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->name = "UITransition";
    controller->states = {
        {"Hidden", 1.0f, true, 1.0f},
        {FADE_OUT, closeSeconds, false, 1.0f},
        {FADE_IN, openSeconds, false, 1.0f},
    };
    controller->transitions = {
        {"", FADE_OUT, FADE_OUT, false, 1.0f, 0.0f},
        {"", FADE_IN, FADE_IN, false, 1.0f, 0.0f},
    };
    return controller;
}

void UITransition::Awake() { ListenToAnimator(); }

void UITransition::OnDestroy() {
    if (platform::Animator* animator = listened_.get()) animator->RemoveClipEndListener(listenerId_);
    listened_ = {};
}

void UITransition::ListenToAnimator() {
    // Play comes here on every run; without this return each run would add another listener and
    // the completion steps would run several times for one clip.
    if (listened_ == anim && listened_) return;
    if (platform::Animator* old = listened_.get()) old->RemoveClipEndListener(listenerId_);
    listened_ = anim;
    platform::Animator* animator = anim.get();
    if (animator == nullptr) return;
    // The listener belongs to the animator, so it holds a weak reference and does nothing once the
    // transition is gone.
    const platform::WeakRef<UITransition> self(this);
    listenerId_ = animator->AddClipEndListener([self](platform::Animator&, const platform::AnimatorStateInfo& info) {
        UITransition* transition = self.get();
        if (transition == nullptr) return;
        if (info.shortNameHash == platform::Animator::StringToHash(FADE_OUT)) {
            transition->OnCompleteFadeOutAnim();
        } else if (info.shortNameHash == platform::Animator::StringToHash(FADE_IN)) {
            transition->OnCompleteFadeInAnim();
        }
    });
}

void UITransition::SetTrigger(const char* trigger) {
    if (platform::Animator* animator = anim.get()) animator->SetTrigger(trigger);
}

UITransition* UITransition::Play() {
    // The previous run ended with the object inactive, so it is switched on before the trigger is
    // set. Listening again picks up an animator assigned or swapped since Awake.
    gameObject()->SetActive(true);
    ListenToAnimator();
    SetTrigger(FADE_OUT);
    return this;
}

UITransition* UITransition::SetFadeOut(float delay, Callback callback) {
    fadeoutCompleteDelay = delay;
    onFadeOutComplete = std::move(callback);
    return this;
}

UITransition* UITransition::SetFadeIn(Callback callback) {
    onFadeInComplete = std::move(callback);
    return this;
}

UITransition* UITransition::SetFadeWait(Callback callback, float waitDuration) {
    onWaitComplete = std::move(callback);
    // OnFadeoutComplete prefers a predicate, so one left from an earlier run would override the
    // duration given here.
    waitFunc = nullptr;
    openWaitDuration = waitDuration;
    return this;
}

UITransition* UITransition::SetFadeWait(Callback callback, WaitFunc wait) {
    onWaitComplete = std::move(callback);
    waitFunc = std::move(wait);
    openWaitDuration = 0.0f;
    return this;
}

void UITransition::OnCompleteFadeOutAnim() { (void)StartCoroutine(DelayFadeoutComplete(fadeoutCompleteDelay)); }

void UITransition::OnFadeoutComplete() {
    // Runs before the wait is chosen, so this callback can still call SetFadeWait and have it
    // apply to the current run.
    CallOnce(onFadeOutComplete);
    if (waitFunc) {
        (void)StartCoroutine(WaitOpen());
    } else {
        (void)platform::Timing::RunCoroutine(OpenAfterRealtime(platform::WeakRef<UITransition>(this), openWaitDuration),
                                             platform::Segment::RealtimeUpdate);
    }
}

// Ends the timed wait. It fires the FADE_IN trigger, so this is the step that uncovers the screen.
void UITransition::FadeOut() {
    CallOnce(onWaitComplete);
    SetTrigger(FADE_IN);
}

void UITransition::OnCompleteFadeInAnim() {
    CallOnce(onFadeInComplete);
    gameObject()->SetActive(false);
}

// Hides the cover at once: no trigger is fired and callbacks that have not run yet stay in their
// slots.
void UITransition::End() { gameObject()->SetActive(false); }

platform::Routine UITransition::DelayFadeoutComplete(float delay) {
    const platform::WaitForSeconds wait(delay);
    co_yield wait;
    OnFadeoutComplete();
}

platform::Routine UITransition::WaitOpen() {
    const platform::WaitForSeconds& poll = Tessary::YieldCache::WaitForSeconds(WAIT_POLL);
    for (;;) {
        // A copy: the predicate may replace itself while it runs.
        const WaitFunc wait = waitFunc;
        // The predicate is asked before the first pause, so one that is already true opens without
        // delay. One that turns true after 0.25 s is noticed at the fourth question, about 0.3 s
        // in. A predicate emptied during the wait ends it too.
        if (!wait || wait()) break;
        co_yield poll;
    }
    CallOnce(onWaitComplete);
    SetTrigger(FADE_IN);
}

// Static with a weak reference because Timing runs it, not this component, which may be destroyed
// before the seconds are over.
platform::Routine UITransition::OpenAfterRealtime(platform::WeakRef<UITransition> self, float seconds) {
    const platform::WaitForSecondsRealtime wait(seconds);
    co_yield wait;
    if (UITransition* transition = self.get()) transition->FadeOut();
}
