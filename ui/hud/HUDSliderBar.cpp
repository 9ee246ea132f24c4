/*
 * Drives a two-layer bar with one tween for its alpha and a SliderDropPair for its values. OnEnter
 * builds both once, and OnExit only pauses them, so a reused bar finds them ready until OnDestroy
 * kills them.
 */
#include "ui/hud/HUDSliderBar.h"

#include <functional>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/ui/CanvasGroup.h"

namespace UI {

void HUDSliderBar::SetAlpha(float value) {
    if (platform::CanvasGroup* group = canvasGroup.get()) group->alpha(value);
}

void HUDSliderBar::Reset() {
    SetAlpha(0.0f);
    _drop.Snap(1.0f);
}

void HUDSliderBar::OnEnter(const std::any& param) {
    // Left out of the HUD manager on purpose: its view alone drives and ends it.
    (void)param;
    // A pooled copy keeps its tweens from its first use.
    if (!_drop.IsActive())
        _drop.Make({front, FRONT_DROP_TIME, platform::Ease::OutQuad}, {back, BACK_DROP_TIME, platform::Ease::InCubic},
                   this);
    // Starts the bar invisible and full: alpha 0, both layers at 1.
    Reset();
    if (!_cgTweener.IsActive()) {
        const platform::WeakRef<platform::CanvasGroup> group = canvasGroup;
        _cgTweener = platform::TweenRegistry::To<float>(
            [group] { return group.get() != nullptr ? group.get()->alpha() : 0.0f; },
            [group](float v) {
                if (platform::CanvasGroup* g = group.get()) g->alpha(v);
            },
            0.0f, FADE_TIME);
        // Without auto-kill off, the tween would be gone after its first fade and FadeBar would do
        // nothing from then on.
        _cgTweener.SetEase(platform::Ease::InQuint).SetAutoKill(false).SetTarget(this);
        // Keeps the new tween from playing by itself; FadeBar restarts it.
        _cgTweener.Pause();
    }
}

void HUDSliderBar::Activate(platform::Transform* target) {
    HUD::Activate(target);
    Reset();
}

void HUDSliderBar::UpdateBar(float value, float duration, float fadeOutDelay) {
    if (fadeOutDelay > 0.0f) FadeBar(fadeOutDelay);
    // A duration of 0 gives the front 0.5 and the back 0.3; a duration of 1 gives both 1.
    _drop.Drop(value, duration > 0.0f ? duration : FRONT_DROP_TIME, duration > 0.0f ? duration : BACK_DROP_TIME);
}

void HUDSliderBar::FadeBar(float duration) {
    if (!_cgTweener.IsActive()) return;
    _cgTweener.ChangeValues(1.0f, 0.0f, duration);
    _cgTweener.Restart();
}

void HUDSliderBar::PauseAll() {
    _cgTweener.Pause();
    _drop.Pause();
}

void HUDSliderBar::ShowBar(float value) {
    PauseAll();
    _drop.Snap(value);
    SetAlpha(1.0f);
}

void HUDSliderBar::CloseBar() {
    PauseAll();
    SetAlpha(0.0f);
}

void HUDSliderBar::HideBar() {
    // Unlike CloseBar, this leaves a running drop to finish unseen.
    _cgTweener.Pause();
    SetAlpha(0.0f);
}

void HUDSliderBar::OnExit() {
    PauseAll();
    HUD::OnExit();
}

void HUDSliderBar::OnDestroy() {
    SetAlpha(0.0f);
    _drop.Snap(1.0f);
    _cgTweener.Kill(true);
    _drop.Kill();
    HUD::OnDestroy();
}

}  // namespace UI
