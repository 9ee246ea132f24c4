#pragma once

#include "platform/engine/Component.h"
#include "platform/render/Color.h"

namespace platform {

// A particle emitter as far as the game drives it: its main settings (how long one cycle lasts, whether it
// loops, the colour its particles start with), play, stop and clear. Every playing system enabled on an active object runs at the engine's Animation
// stage on game time; one that does not loop stops by itself after its duration.
class ParticleSystem : public Component {
public:
    static constexpr bool COPYABLE = true;

    struct MainModule {
        float duration = 1.0f;  // seconds of one cycle
        bool loop = false;
        Color startColor = Color(1.0f, 0.9f, 0.55f, 0.9f);  // the colour each particle is born with
    };

    ParticleSystem() : Component(false) {}
    ParticleSystem(const ParticleSystem& other) : Component(other), main(other.main) {}

    MainModule main;

    // Starts again from the beginning.
    void Play();
    // Stops emitting; what was emitted stays until cleared.
    void Stop();
    // Forgets what was emitted.
    void Clear() { emitted_ = false; }

    bool isPlaying() const { return playing_; }
    bool isStopped() const { return !playing_; }
    // Something was emitted and not cleared (what the backend would draw).
    bool isEmitting() const { return playing_ && emitted_; }
    // Seconds played in this play.
    float time() const { return time_; }

protected:
    void Awake() override;
    void OnDisable() override { playing_ = false; }

private:
    friend class ParticleSystemStepper;

    void Advance(float deltaTime);

    bool playing_ = false;
    bool emitted_ = false;
    float time_ = 0.0f;
};

}  // namespace platform
