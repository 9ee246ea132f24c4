#include "ui/hud/HUDSliderBar.h"

#include <functional>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"

namespace UI {

namespace {

platform::Tweener SliderTween(const platform::WeakRef<platform::Slider>& slider, float duration, platform::Ease ease,
                              const platform::Object* owner) {
    platform::Tweener tween = platform::TweenRegistry::To<float>(
        [slider] { return slider.get() != nullptr ? slider.get()->value() : 1.0f; },
        [slider](float v) {
            if (platform::Slider* s = slider.get()) s->value(v);
        },
        1.0f, duration);
    tween.SetEase(ease).SetAutoKill(false).SetTarget(owner);
    tween.Pause();
    return tween;
}

}  // namespace

void HUDSliderBar::SetAlpha(float value) {
    if (platform::CanvasGroup* group = canvasGroup.get()) group->alpha(value);
}

void HUDSliderBar::Reset() {
    _frontHPTargetValue = 1.0f;
    _backHPTargetValue = 1.0f;
    SetAlpha(0.0f);
    if (platform::Slider* s = back.get()) s->value(1.0f);
    if (platform::Slider* s = front.get()) s->value(1.0f);
}

void HUDSliderBar::OnEnter(const std::any& param) {
    // Left out of the HUD manager on purpose: its view alone drives and ends it.
    (void)param;
    Reset();
    // A pooled copy keeps its tweens from its first use.
    if (!_BackHPDropTweener.IsActive()) {
        _BackHPDropTweener = SliderTween(back, BACK_DROP_TIME, platform::Ease::InCubic, this);
    }
    if (!_FrontHPDropTweener.IsActive()) {
        _FrontHPDropTweener = SliderTween(front, FRONT_DROP_TIME, platform::Ease::OutQuad, this);
    }
    if (!_cgTweener.IsActive()) {
        const platform::WeakRef<platform::CanvasGroup> group = canvasGroup;
        _cgTweener = platform::TweenRegistry::To<float>(
            [group] { return group.get() != nullptr ? group.get()->alpha() : 0.0f; },
            [group](float v) {
                if (platform::CanvasGroup* g = group.get()) g->alpha(v);
            },
            0.0f, FADE_TIME);
        _cgTweener.SetEase(platform::Ease::InQuint).SetAutoKill(false).SetTarget(this);
        _cgTweener.Pause();
    }
}

void HUDSliderBar::Activate(platform::Transform* target) {
    HUD::Activate(target);
    Reset();
}

void HUDSliderBar::UpdateBar(float value, float duration, float fadeOutDelay) {
    if (fadeOutDelay > 0.0f) FadeBar(fadeOutDelay);
    const float frontTime = duration > 0.0f ? duration : FRONT_DROP_TIME;
    const float backTime = duration > 0.0f ? duration : BACK_DROP_TIME;
    if (_FrontHPDropTweener.IsActive()) {
        _FrontHPDropTweener.ChangeValues(_frontHPTargetValue, value, frontTime);
        _FrontHPDropTweener.Restart();
    }
    if (_BackHPDropTweener.IsActive()) {
        _BackHPDropTweener.ChangeValues(_backHPTargetValue, value, backTime);
        _BackHPDropTweener.Restart();
    }
    _frontHPTargetValue = value;
    _backHPTargetValue = value;
}

void HUDSliderBar::FadeBar(float duration) {
    if (!_cgTweener.IsActive()) return;
    _cgTweener.ChangeValues(1.0f, 0.0f, duration);
    _cgTweener.Restart();
}

void HUDSliderBar::PauseAll() {
    _cgTweener.Pause();
    _BackHPDropTweener.Pause();
    _FrontHPDropTweener.Pause();
}

void HUDSliderBar::ShowBar(float value) {
    PauseAll();
    _frontHPTargetValue = value;
    _backHPTargetValue = value;
    if (platform::Slider* s = back.get()) s->value(value);
    if (platform::Slider* s = front.get()) s->value(value);
    SetAlpha(1.0f);
}

void HUDSliderBar::CloseBar() {
    PauseAll();
    SetAlpha(0.0f);
}

void HUDSliderBar::HideBar() {
    _cgTweener.Pause();
    SetAlpha(0.0f);
}

void HUDSliderBar::OnExit() {
    PauseAll();
    HUD::OnExit();
}

void HUDSliderBar::OnDestroy() {
    SetAlpha(0.0f);
    if (platform::Slider* s = back.get()) s->value(1.0f);
    if (platform::Slider* s = front.get()) s->value(1.0f);
    _cgTweener.Kill(true);
    _BackHPDropTweener.Kill(true);
    _FrontHPDropTweener.Kill(true);
    HUD::OnDestroy();
}

}  // namespace UI
