#include "events/PachinkoPin.h"

#include <string>

#include "platform/engine/Time.h"
#include "platform/engine/YieldInstruction.h"
#include "platform/render/SpriteManifest.h"
#include "platform/render/SpriteRenderer.h"

void PachinkoPin::Awake() {
    if (!spriteRenderer) spriteRenderer = GetComponent<platform::SpriteRenderer>();
}

void PachinkoPin::OnEnable() { Show(Pin_1); }

void PachinkoPin::OnDisable() { StopFlash(); }

// A hit during a flash starts it over: the flash now ends 0.2 s after this hit. The running routine is kept
// and waits on, so a pin hit again and again makes no new routine.
void PachinkoPin::OnCollisionEnter2D(const platform::Collision2D& collision) {
    (void)collision;
    flashEnd_ = platform::Time::time() + FLASH_SEC;
    Show(Pin_2);
    if (!co.IsRunning()) co = StartCoroutine(Flash());
}

void PachinkoPin::StopFlash() {
    if (co) StopCoroutine(co);
    co = {};
}

platform::Routine PachinkoPin::Flash() {
    for (float left = FLASH_SEC; left > 0.0f; left = flashEnd_ - platform::Time::time()) {
        const platform::WaitForSeconds wait(left);
        co_yield wait;
    }
    Show(Pin_1);
    co = {};
}

void PachinkoPin::Show(const char* spriteName) {
    if (platform::SpriteRenderer* renderer = spriteRenderer.get()) {
        static std::string path;
        path.assign("Sprites/").append(spriteName);
        renderer->sprite(platform::SpriteManifest::LoadSprite(path));
    }
}
