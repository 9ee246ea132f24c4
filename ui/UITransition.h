#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"

namespace platform {
class Animator;
struct AnimatorController;
}  // namespace platform

// The full-screen cover of a scene change: it closes over the old scene, waits, lets the caller switch, waits
// again until the caller is ready, and opens. The animator's "Close" and "Open" states end with clip-end events
// that call OnCompleteFadeOutAnim and OnCompleteFadeInAnim.
class UITransition : public platform::Component {
public:
    using Callback = std::function<void()>;
    using WaitFunc = std::function<bool()>;

    static constexpr const char* FADE_OUT = "Close";
    static constexpr const char* FADE_IN = "Open";
    static constexpr float WAIT_POLL = 0.1f;  // how often the wait predicate is asked

    UITransition() : Component(false) {}

    platform::WeakRef<platform::Animator> anim;
    Callback onFadeOutComplete;
    Callback onWaitComplete;
    Callback onFadeInComplete;
    float fadeoutCompleteDelay = 0.0f;
    float openWaitDuration = 0.0f;
    WaitFunc waitFunc;  // stays set after use until replaced

    // The transition's animations: a hidden resting state, then "Close" and "Open" of the given lengths, each
    // reached from any other state by its trigger.
    static std::shared_ptr<const platform::AnimatorController> MakeController(float closeSeconds, float openSeconds);

    UITransition* Play();
    UITransition* SetFadeOut(float delay, Callback callback);
    UITransition* SetFadeIn(Callback callback);
    UITransition* SetFadeWait(Callback callback, float waitDuration);
    UITransition* SetFadeWait(Callback callback, WaitFunc wait);

    void OnCompleteFadeOutAnim();
    void OnFadeoutComplete();
    void FadeOut();
    void OnCompleteFadeInAnim();
    void End();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ListenToAnimator();
    void SetTrigger(const char* trigger);
    platform::Routine DelayFadeoutComplete(float delay);
    platform::Routine WaitOpen();
    static platform::Routine OpenAfterRealtime(platform::WeakRef<UITransition> self, float seconds);

    platform::WeakRef<platform::Animator> listened_;
    uint64_t listenerId_ = 0;
};
