/*
 * Swaps a pin's sprite to Pin_2 on a hit and back to Pin_1 once game time reaches the stored end.
 * The hit, the frame step and the disabling share only the flag and that end time.
 */
#include "events/PachinkoPin.h"

#include <string>

#include "flow/SpriteByName.h"
#include "platform/engine/Time.h"
#include "platform/render/SpriteRenderer.h"

void PachinkoPin::Awake() {
    // A renderer assigned beforehand is kept.
    if (!spriteRenderer) spriteRenderer = GetComponent<platform::SpriteRenderer>();
}

void PachinkoPin::OnEnable() { Show(Pin_1); }

// Only the flag is cleared here; a pin disabled in mid-flash gets Pin_1 back in OnEnable.
void PachinkoPin::OnDisable() { StopFlash(); }

// A hit during a flash starts it over: the flash now ends 0.2 s after this hit.
void PachinkoPin::OnCollisionEnter2D(const platform::Collision2D& collision) {
    (void)collision;
    // Hits at 10.00 and 10.15 s move the end from 10.20 to 10.35 s.
    flashEnd_ = platform::Time::time() + FLASH_SEC;
    flashing_ = true;
    Show(Pin_2);
}

void PachinkoPin::Update() {
    if (!flashing_ || platform::Time::time() < flashEnd_) return;
    flashing_ = false;
    Show(Pin_1);
}

void PachinkoPin::StopFlash() { flashing_ = false; }

void PachinkoPin::Show(const char* spriteName) {
    if (platform::SpriteRenderer* renderer = spriteRenderer.get()) {
        renderer->sprite(LoadSpriteByName(spriteName));
    }
}
