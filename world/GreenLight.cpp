/*
 * Blinks a sprite with an endless alpha tween that runs from OnEnable to OnDisable; without a
 * sprite renderer both do nothing.
 */
#include "world/GreenLight.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/tween/TweenShortcuts.h"

void GreenLight::Awake() { render = GetComponent<platform::SpriteRenderer>(); }

void GreenLight::SetAlpha(float alpha) {
    if (!render) return;
    platform::Color col = render->color();
    col.a = alpha;
    render->color(col);
}

void GreenLight::OnEnable() {
    if (!render) return;
    SetAlpha(1.0f);
    // Ends an earlier tween on this sprite, so two fades don't drive the same alpha.
    platform::TweenRegistry::Kill(static_cast<const platform::Object*>(render.get()), true);
    // A full blink is two loops, fadeTime down to endValue_ and fadeTime back.
    platform::TweenShortcuts::Fade(render.get(), endValue_, fadeTime)
        .SetEase(ease)
        .SetLoops(-1, platform::LoopType::Yoyo);
}

void GreenLight::OnDisable() {
    if (!render) return;
    SetAlpha(1.0f);
    platform::TweenRegistry::Kill(static_cast<const platform::Object*>(render.get()), true);
}
