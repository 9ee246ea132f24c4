/*
 * Answers pointer presses by scaling a target object down and back up through two reusable tweens.
 * Each tween is built on the first press or release that needs it and restarted afterwards.
 * Disabling the component drops both and puts the scale back to one, so the next use after
 * enabling builds new ones.
 */
#include "Tessary/UI/ButtonAnimation.h"

#include "Tessary/Util/TessaryTheme.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Button.h"

namespace Tessary {

namespace {

// A kept scale tween on real time, so a paused game still answers a press.
platform::Tweener ScaleTween(platform::GameObject* target, platform::Vector3 scale, float duration,
                             const platform::AnimationCurve& curve) {
    // Auto-kill is off so that a finished tween stays active and can be restarted by the play
    // methods.
    return platform::TweenShortcuts::Scale(target->transform(), scale, duration)
        .SetEase(curve)
        .SetUpdate(true)
        .SetAutoKill(false);
}

}  // namespace

void ButtonAnimation::OnEnable() {
    if (!target) target = gameObject();
}

// A missing button counts as not interactable, so without one a press plays nothing.
bool ButtonAnimation::Interactable() const { return button && button->interactable(); }

void ButtonAnimation::OnPointerDown(const platform::PointerEventData& eventData) {
    (void)eventData;
    if (Interactable()) PlayDownAnimation();
}

void ButtonAnimation::OnPointerUp(const platform::PointerEventData& eventData) {
    (void)eventData;
    // Release does not ask whether the button is interactable: one that was switched off while
    // held down must still return to its released size.
    PlayUpAnimation();
}

void ButtonAnimation::PlayDownAnimation() {
    if (!Interactable() || !target) return;
    // A restarted tween keeps the scale, duration and curve it was built with; theme values are
    // read again only after OnDisable has cleared the handle.
    if (inTweener.IsActive()) {
        inTweener.Restart();
        return;
    }
    inTweener = ScaleTween(target.get(), TessaryTheme::ButtonInScale(), TessaryTheme::ButtonInDuration(),
                           TessaryTheme::ButtonInCurve());
}

void ButtonAnimation::PlayUpAnimation() {
    if (!target) return;
    if (outTweener.IsActive()) {
        outTweener.Restart();
        return;
    }
    outTweener = ScaleTween(target.get(), TessaryTheme::ButtonOutScale(), TessaryTheme::ButtonOutDuration(),
                            TessaryTheme::ButtonOutCurve());
}

void ButtonAnimation::OnDisable() {
    inTweener.Kill(true);
    outTweener.Kill(true);
    inTweener = {};
    outTweener = {};
    // Comes after both kills so that this value is the last one written, whatever scale the tweens
    // left behind.
    if (target) target->transform()->localScale(platform::Vector3(1, 1, 1));
}

}  // namespace Tessary
