/*
 * Runs the flash as a coroutine that writes fill colour and fill amount into the renderer's
 * material. Flash starts or restarts it, FlashOff cuts it short, and a run that reaches its end
 * settles on the look last given to SetBaseColor.
 */
#include "ui/HitFlashEffect.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/YieldInstruction.h"
#include "platform/render/Renderer.h"

// Points a cloned effect at the renderer the clone map gives for the original's.
void HitFlashEffect::RemapReferences(const platform::CloneMap& map) { meshRenderer = map.Map(meshRenderer); }

void HitFlashEffect::SetBaseColor(const platform::Color& col, float alpha) {
    baseColor = col;
    baseFillAlpha = alpha;
    _SetColor(col, alpha);
}

void HitFlashEffect::_SetColor(const platform::Color& col, float alpha) {
    if (meshRenderer == nullptr) return;
    meshRenderer->material().SetColor(fillColorProperty, col);
    meshRenderer->material().SetFloat(fillPhaseProperty, alpha);
}

void HitFlashEffect::Flash() {
    if (hitEffectCo.IsRunning()) {
        // The base look goes back before the restart because a disabled component starts no new
        // routine, and the stopped one would otherwise leave its last fill showing.
        _SetColor(baseColor, baseFillAlpha);
        StopCoroutine(hitEffectCo);
        hitEffectCo = {};
    }
    if (isActiveAndEnabled()) hitEffectCo = StartCoroutine(FlashRoutine());
}

void HitFlashEffect::FlashOff() {
    if (!hitEffectCo.IsRunning()) return;
    StopCoroutine(hitEffectCo);
    hitEffectCo = {};
    _SetColor(platform::Color::white(), 0.0f);
}

platform::Routine HitFlashEffect::FlashRoutine() {
    // A negative count is stored back as 1 and plays the smooth flash; zero matches neither branch
    // and goes straight to the base look.
    if (flashCount < 0) flashCount = 1;
    if (flashCount > 1) {
        const platform::WaitForSeconds blink(interval);
        for (int i = 0; i < flashCount; ++i) {
            _SetColor(flashColor, 1.0f);
            co_yield blink;
            _SetColor(flashColor, 0.0f);
            co_yield blink;
        }
        co_yield nullptr;
    } else if (flashCount == 1) {
        // Up through 1/level .. 1, then back down 1 .. 1/level, then off.
        const platform::WaitForSeconds step(smooth_interval);
        // With a level of 5 the fill steps through 0.2, 0.25, 0.33, 0.5 and 1, then 1 again on the
        // way down, so the peak lasts two steps.
        for (int n = SolotChangeLevel; n >= 1; --n) {
            _SetColor(flashColor, 1.0f / static_cast<float>(n));
            co_yield step;
        }
        for (int n = 1; n <= SolotChangeLevel; ++n) {
            _SetColor(flashColor, 1.0f / static_cast<float>(n));
            co_yield step;
        }
        _SetColor(flashColor, 0.0f);
        co_yield step;
    }
    _SetColor(baseColor, baseFillAlpha);
}
