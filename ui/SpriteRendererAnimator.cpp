/*
 * Puts the frames handed over by the shared frame animator on a sprite renderer, taken from the
 * same object when none was set.
 */
#include "ui/SpriteRendererAnimator.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"

void SpriteRendererAnimator::RemapReferences(const platform::CloneMap& map) {
    spriteRenderer = map.Map(spriteRenderer);
}

void SpriteRendererAnimator::Awake() {
    if (spriteRenderer == nullptr) spriteRenderer = GetComponent<platform::SpriteRenderer>();
    // The renderer is settled first, so HasTarget() already answers for it while the base wakes.
    SpriteFrameAnimator::Awake();
}

void SpriteRendererAnimator::Show(const platform::Sprite* sprite) { spriteRenderer->sprite(sprite); }
