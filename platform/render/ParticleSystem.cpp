#include "platform/render/ParticleSystem.h"

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/WeakRef.h"

namespace platform {

// Runs the particle systems of the current engine at the Animation stage.
class ParticleSystemStepper {
public:
    static void Enrol(ParticleSystem& system) { state().systems.emplace_back(&system); }

private:
    struct State {
        uint64_t serial = 0;
        std::vector<WeakRef<ParticleSystem>> systems;
    };

    static State& state() {
        static State s;
        Engine& engine = Engine::Get();
        if (s.serial != engine.serial()) {
            s.systems.clear();
            s.serial = engine.serial();
            (void)engine.AddFrameSystem(FrameStage::Animation, "ParticleSystems", &ParticleSystemStepper::Step);
        }
        return s;
    }

    static void Step() {
        State& s = state();
        std::erase_if(s.systems, [](const WeakRef<ParticleSystem>& p) { return !p; });
        const float dt = Time::deltaTime();
        for (const WeakRef<ParticleSystem>& ref : s.systems) {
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

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Advance(float deltaTime) {
    if (!playing_) return;
    time_ += deltaTime;
    if (!main.loop && time_ >= main.duration) {
        playing_ = false;
        emitted_ = false;
    }
}

}  // namespace platform
