/*
 * Keeps the play state and clock of particle systems and advances them together from one shared
 * roll. Awake enrols a system, Play arms it, and Step then hands the frame's game time to Advance.
 */
#include "platform/render/ParticleSystem.h"

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/StageRoll.h"
#include "platform/engine/Time.h"
#include "platform/engine/WeakRef.h"

namespace platform {

// Runs the particle systems of the current engine at the Animation stage.
class ParticleSystemStepper {
public:
    static void Enrol(ParticleSystem& system) { roll().Enrol(system); }

private:
    // Built on first use, so the roll is constructed when the first system enrols.
    static StageRoll<ParticleSystem>& roll() {
        static StageRoll<ParticleSystem> r(FrameStage::Animation, "ParticleSystems", &ParticleSystemStepper::Step);
        return r;
    }

    static void Step() {
        const float dt = Time::deltaTime();
        for (const WeakRef<ParticleSystem>& ref : roll().Live()) {
            if (ParticleSystem* system = ref.get(); system && system->isActiveAndEnabled()) system->Advance(dt);
        }
    }
};

void ParticleSystem::Awake() { ParticleSystemStepper::Enrol(*this); }

void ParticleSystem::Play() {
    playing_ = true;
    emitted_ = true;
    time_ = 0.0f;
}

// Leaves emitted_ set, whereas a play that runs out in Advance clears it too.
void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Advance(float deltaTime) {
    if (!playing_) return;
    // Time does not wrap when looping: after 2.5 seconds with a duration of 1, time() reads 2.5.
    time_ += deltaTime;
    if (!main.loop && time_ >= main.duration) {
        playing_ = false;
        emitted_ = false;
    }
}

}  // namespace platform
