#pragma once

#include <cstdint>
#include <string_view>

#include "platform/audio/AudioSettings.h"

namespace platform {

class AudioBackend;
class AudioClip;
class AudioMixer;
class AudioSource;

// The audio model's frame: at the render stage it advances every playing source on real time, moves the mixers'
// snapshot transitions and hands the voices that sound, with their gains, to the backend. One per engine (it
// re-arms on a new Engine::serial()); sources register themselves when they play.
class AudioSystem {
public:
    // Null plays silently. The backend is not owned; clear it before it goes.
    static void SetBackend(AudioBackend* backend);
    static AudioBackend* backend();

    // A clip by resource path: data/<path>.wav, read once and kept by the resource registry. Null when missing.
    static const AudioClip* LoadClip(std::string_view path);

    // Advances every source by `seconds`; the frame system calls it with the frame's real time.
    static void Step(double seconds);

    // --- what AudioSource uses ---
    static void Register(AudioSource& source);
    static void Unregister(AudioSource& source);
    static uint64_t NextVoiceId();
    // Mixers in a snapshot transition, stepped each frame until it ends.
    static void AddTransition(AudioMixer& mixer);
    static void RemoveTransition(AudioMixer& mixer);

    // What AudioSettings keeps between calls; reset with every new engine.
    struct State;
    static State& state();

private:
    friend class AudioSettings;
    static void Attach();
};

}  // namespace platform
