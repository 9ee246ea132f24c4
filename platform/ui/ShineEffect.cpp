/*
 * Moves a highlight's location from 0 to 1 over time and, when looping, waits between sweeps.
 * Awake enrols each effect in a shared roll, whose step advances the active and enabled ones by
 * the frame's delta time.
 */
#include "platform/ui/ShineEffect.h"

#include <algorithm>
#include <vector>

#include "platform/engine/StageRoll.h"
#include "platform/engine/Time.h"

namespace platform {

// Steps every shine of the current engine at the Animation stage.
class ShineSystem {
public:
    static void Enrol(ShineEffect& shine) { roll().Enrol(shine); }

private:
    static StageRoll<ShineEffect>& roll() {
        static StageRoll<ShineEffect> r(FrameStage::Animation, "Shines", &ShineSystem::Step);
        return r;
    }
    static void Step() {
        const StageRoll<ShineEffect>::Snapshot snapshot(roll());
        for (const WeakRef<ShineEffect>& ref : snapshot) {
            if (ShineEffect* shine = ref.get(); shine && shine->isActiveAndEnabled()) shine->Advance(Time::deltaTime());
        }
    }
};

void ShineEffect::Awake() { ShineSystem::Enrol(*this); }

void ShineEffect::Play() {
    playing_ = true;
    location_ = 0.0f;
    waiting_ = 0.0f;
}

void ShineEffect::Stop() { playing_ = false; }

void ShineEffect::Reset() {
    playing_ = false;
    location_ = 0.0f;
    waiting_ = 0.0f;
}

void ShineEffect::Advance(float deltaTime) {
    if (!playing_ || deltaTime <= 0.0f) return;
    if (waiting_ > 0.0f) {
        waiting_ -= deltaTime;
        if (waiting_ > 0.0f) return;
        // Time left over after the pause goes into the new sweep: 0.1 s of waiting and a 0.15 s
        // frame start it 0.05 s in.
        deltaTime = -waiting_;
        waiting_ = 0.0f;
        location_ = 0.0f;
    }
    // A duration of zero or less completes the sweep in one step.
    location_ += duration > 0.0f ? deltaTime / duration : 1.0f;
    if (location_ < 1.0f) return;
    location_ = 1.0f;
    if (!loop) {
        playing_ = false;
    } else {
        // Never zero, because only the end of a pause puts the location back to 0 for the next
        // sweep.
        waiting_ = std::max(interval, 1e-6f);
    }
}

}  // namespace platform
