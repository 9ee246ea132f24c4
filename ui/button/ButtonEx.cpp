/*
 * Answers pointer events with a press tween, a release tween and a click sound. Each tween is made
 * on first use and restarted afterwards, until OnDisable drops both.
 */
#include "ui/button/ButtonEx.h"

#include "Tessary/Util/TessaryTheme.h"
#include "flow/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Button.h"

namespace UI {

namespace {

// A kept tween: it replays from the scale it was first made from.
platform::Tweener MakeScale(platform::Transform* target, platform::Vector3 scale, float duration,
                            const platform::AnimationCurve& curve) {
    // Without SetAutoKill(false) a finished tween would be gone, and the callers' IsActive and
    // Restart path would never reuse it.
    return platform::TweenShortcuts::Scale(target, scale, duration).SetEase(curve).SetUpdate(true).SetAutoKill(false);
}

}  // namespace

void ButtonEx::Bind() {
    if (!button && gameObject() != nullptr) {
        button = gameObject()->GetComponent<platform::Button>();
        // Applies only to a button found here; one assigned beforehand keeps its own transition.
        if (button) button->transition(platform::Button::Transition::None);
    }
    if (!scaleTarget) scaleTarget = transform();
}

void ButtonEx::OnPointerDown(const platform::PointerEventData&) {
    if (button && button->interactable() && isClickAnim) PlayPressAnimation();
}

void ButtonEx::OnPointerUp(const platform::PointerEventData&) {
    // Interactability is not checked, so a button disabled while held down still springs back.
    if (isClickAnim) PlayReleaseAnimation();
}

void ButtonEx::OnPointerClick(const platform::PointerEventData&) {
    if (clickSfxId.empty()) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(clickSfxId);
}

void ButtonEx::PlayPressAnimation() {
    // Repeats the test in OnPointerDown because this method can also be called directly.
    if (!button || !button->interactable()) return;
    if (inTweener.IsActive()) {
        inTweener.Restart();
        return;
    }
    inTweener = MakeScale(scaleTarget.get(), Tessary::TessaryTheme::ButtonInScale(),
                          Tessary::TessaryTheme::ButtonInDuration(), Tessary::TessaryTheme::ButtonInCurve());
}

void ButtonEx::PlayReleaseAnimation() {
    if (outTweener.IsActive()) {
        outTweener.Restart();
        return;
    }
    // The theme is read only when a tween is made, so changed theme values show after the next
    // OnDisable.
    outTweener = MakeScale(scaleTarget.get(), Tessary::TessaryTheme::ButtonOutScale(),
                           Tessary::TessaryTheme::ButtonOutDuration(), Tessary::TessaryTheme::ButtonOutCurve());
}

void ButtonEx::OnDisable() {
    inTweener.Kill();
    outTweener.Kill();
    inTweener = {};
    outTweener = {};
    // Comes after the kills so that no running tween can overwrite the restored scale; a button
    // disabled in mid-press returns at full size.
    if (platform::Transform* target = scaleTarget.get()) target->localScale(platform::Vector3::one());
}

}  // namespace UI
