#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/physics2d/CollisionListener2D.h"

namespace platform {
class SpriteRenderer;
}

// A pin of the pachinko board: a collider that flashes for 0.2 s at every hit (the last hit's flash runs). The
// flash is timed on game time by the pin's own frame step, so a hit makes no new routine.
class PachinkoPin : public platform::Component, public platform::CollisionListener2D {
public:
    static constexpr const char* Pin_1 = "Pin_1";
    static constexpr const char* Pin_2 = "Pin_2";
    static constexpr float FLASH_SEC = 0.2f;

    PachinkoPin() : Component(true) {}

    platform::WeakRef<platform::SpriteRenderer> spriteRenderer;

    void OnCollisionEnter2D(const platform::Collision2D& collision) override;
    void StopFlash();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Show(const char* spriteName);

    bool flashing_ = false;
    float flashEnd_ = 0.0f;  // game time
};
