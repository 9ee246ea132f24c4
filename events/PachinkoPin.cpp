#include "events/PachinkoPin.h"

#include <string>

#include "platform/engine/YieldInstruction.h"
#include "platform/render/SpriteManifest.h"
#include "platform/render/SpriteRenderer.h"

void PachinkoPin::Awake() {
    if (!spriteRenderer) spriteRenderer = GetComponent<platform::SpriteRenderer>();
}

void PachinkoPin::OnEnable() { Show(Pin_1); }

void PachinkoPin::OnDisable() { StopFlash(); }

void PachinkoPin::OnCollisionEnter2D(const platform::Collision2D& collision) {
    (void)collision;
    StopFlash();
    co = StartCoroutine(Flash());
}

void PachinkoPin::StopFlash() {
    if (co) StopCoroutine(co);
    co = {};
}

platform::Routine PachinkoPin::Flash() {
    Show(Pin_2);
    const platform::WaitForSeconds wait(FLASH_SEC);
    co_yield wait;
    Show(Pin_1);
    co = {};
}

void PachinkoPin::Show(const char* spriteName) {
    if (platform::SpriteRenderer* renderer = spriteRenderer.get()) {
        renderer->sprite(platform::SpriteManifest::LoadSprite(std::string("Sprites/") + spriteName));
    }
}
