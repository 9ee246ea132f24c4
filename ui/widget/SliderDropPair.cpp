/*
 * Drives two sliders to the same value at different speeds, using two tweens that Make creates
 * once and Drop restarts. The remembered targets link the calls: Drop starts from them, and both
 * Drop and Snap move them.
 */
#include "ui/widget/SliderDropPair.h"

#include "platform/tween/TweenRegistry.h"
#include "platform/ui/Slider.h"

namespace UI {

namespace {

// A kept, paused tween of the slider's value from where it stands to 1.
platform::Tweener SliderTween(const platform::WeakRef<platform::Slider>& slider, float duration, platform::Ease ease,
                              const platform::Object* owner) {
    platform::Tweener tween = platform::TweenRegistry::To<float>(
        [slider] { return slider.get() != nullptr ? slider.get()->value() : 1.0f; },
        [slider](float v) {
            if (platform::Slider* s = slider.get()) s->value(v);
        },
        1.0f, duration);
    // Auto-kill is off so that a finished tween stays alive for the next Drop to restart.
    tween.SetEase(ease).SetAutoKill(false).SetTarget(owner);
    tween.Pause();
    return tween;
}

void Restart(platform::Tweener& tween, float from, float to, float duration) {
    // An inactive tween, such as one already killed, is left alone.
    if (!tween.IsActive()) return;
    tween.ChangeValues(from, to, duration);
    tween.Restart();
}

}  // namespace

void SliderDropPair::Make(const Layer& front, const Layer& back, const platform::Object* owner) {
    _frontSlider = front.slider;
    _backSlider = back.slider;
    _front = SliderTween(front.slider, front.time, front.ease, owner);
    _back = SliderTween(back.slider, back.time, back.ease, owner);
}

bool SliderDropPair::IsActive() const { return _front.IsActive() && _back.IsActive(); }

void SliderDropPair::Drop(float value, float frontTime, float backTime) {
    Restart(_front, _frontTarget, value, frontTime);
    Restart(_back, _backTarget, value, backTime);
    // Stored after the restarts, which need the old targets as their starting values. From the
    // initial 1, Drop to 0.7 runs 1 to 0.7, and a following Drop to 0.4 runs 0.7 to 0.4.
    _frontTarget = value;
    _backTarget = value;
}

void SliderDropPair::Snap(float value) {
    // Moves the starting point of the next Drop too: after Snap to 1, a Drop to 0.8 runs from 1.
    _frontTarget = value;
    _backTarget = value;
    if (platform::Slider* s = _frontSlider.get()) s->value(value);
    if (platform::Slider* s = _backSlider.get()) s->value(value);
}

void SliderDropPair::Pause() {
    _front.Pause();
    _back.Pause();
}

void SliderDropPair::Kill() {
    _front.Kill(true);
    _back.Kill(true);
}

}  // namespace UI
