/*
 * Runs an alpha tween on a sprite while enabled and ends it on disable, because the looping form
 * has no end of its own.
 */
#include "ui/SpriteFader.h"

#include "core/ExtentionMethodUI.h"
#include "platform/engine/CloneMap.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/tween/TweenShortcuts.h"

namespace Tessary {

void SpriteFader::RemapReferences(const platform::CloneMap& map) { render = map.Map(render); }

void SpriteFader::Awake() {
    if (render == nullptr) render = GetComponent<platform::SpriteRenderer>();
}

void SpriteFader::OnEnable() {
    if (render == nullptr) return;
    platform::TweenRegistry::Kill(static_cast<const platform::Object*>(render), true);
    // The start alpha is set before the fade is made, so the sprite already shows it during a
    // loop's startDelay.
    ExtentionMethod::SetAlpha(render, startAlpha);
    platform::Tweener fade = platform::TweenShortcuts::Fade(render, endAlpha, fadeTime);
    if (isLoop) fade.SetEase(platform::Ease::InOutSine).SetLoops(-1, platform::LoopType::Yoyo).SetDelay(startDelay);
}

void SpriteFader::OnDisable() {
    if (render != nullptr) platform::TweenRegistry::Kill(static_cast<const platform::Object*>(render), true);
}

}  // namespace Tessary
