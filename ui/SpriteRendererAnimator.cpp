#include "ui/SpriteRendererAnimator.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/YieldInstruction.h"
#include "platform/render/SpriteRenderer.h"

void SpriteRendererAnimator::RemapReferences(const platform::CloneMap& map) {
    spriteRenderer = map.Map(spriteRenderer);
}

void SpriteRendererAnimator::Awake() {
    if (spriteRenderer == nullptr) spriteRenderer = GetComponent<platform::SpriteRenderer>();
    maxIdx = static_cast<int>(sprites.size());
}

void SpriteRendererAnimator::OnEnable() {
    if (_co.IsRunning()) return;
    if (maxIdx < 1 || spriteRenderer == nullptr) {
        // Nothing to show: said once, then it stays as it is.
        if (!warned_) platform::Debug::LogWarning("SpriteRendererAnimator has no sprites to cycle", this);
        warned_ = true;
        return;
    }
    _co = StartCoroutine(Loop());
}

void SpriteRendererAnimator::OnDisable() {
    if (_co.IsRunning()) StopCoroutine(_co);
    _co = {};
}

platform::Routine SpriteRendererAnimator::Loop() {
    const platform::WaitForSeconds frame(duration);
    for (;;) {
        if (curIdx >= maxIdx) curIdx = 0;
        spriteRenderer->sprite(sprites[static_cast<size_t>(curIdx)]);
        if (++curIdx >= maxIdx) curIdx = 0;
        co_yield frame;
    }
}
