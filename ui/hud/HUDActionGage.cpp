/*
 * Drives a gauge's fill, colour and opacity. Both Fade overloads drop the running tween before
 * touching the alpha, so an old fade can't overwrite a newer value. UpdateBar snaps the gauge
 * visible, and OnExit ends the fade and restores unit scale before the base exit.
 */
#include "ui/hud/HUDActionGage.h"

#include <functional>

#include "platform/engine/GameObject.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace UI {

void HUDActionGage::StopFade() {
    if (_fade.IsActive()) _fade.Kill();
    _fade = platform::Tween();
}

void HUDActionGage::UpdateBar(float fill, bool isAuto) {
    Fade(true);
    if (platform::GameObject* mark = autoMark.get()) mark->SetActive(isAuto);
    platform::Image* image = front.get();
    if (image == nullptr) return;
    image->fillAmount(fill);
    // Full wins over automatic: with isAuto set, a fill of 1.0 gives colorFull and 0.5 gives
    // colorAuto.
    image->color(fill >= 1.0f ? colorFull : (isAuto ? colorAuto : colorCharging));
}

void HUDActionGage::Fade(bool isOn) {
    StopFade();
    if (platform::CanvasGroup* group = cg.get()) group->alpha(isOn ? 1.0f : 0.0f);
}

void HUDActionGage::Fade(bool isOn, float duration) {
    StopFade();
    platform::CanvasGroup* group = cg.get();
    if (group == nullptr) return;
    // The tween's callbacks hold the group weakly, so once it is gone they read 0 and write
    // nothing.
    const platform::WeakRef<platform::CanvasGroup> ref(group);
    _fade = platform::TweenRegistry::To<float>(
        [ref] { return ref.get() != nullptr ? ref.get()->alpha() : 0.0f; },
        [ref](float value) {
            if (platform::CanvasGroup* g = ref.get()) g->alpha(value);
        },
        isOn ? 1.0f : 0.0f, duration);
}

void HUDActionGage::SetScale(float size) { localScale(platform::Vector3(size, size, size)); }

void HUDActionGage::OnExit() {
    StopFade();
    SetScale(1.0f);
    HUD::OnExit();
}

}  // namespace UI
