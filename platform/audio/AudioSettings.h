#pragma once

#include <cstdint>
#include <functional>

namespace platform {

enum class AudioSpeakerMode { Mono = 1, Stereo = 2 };

// The audio output's set-up and its change notice. A backend (or a test) raises the notice when the output device
// or its format changed; listeners run on the main thread, in the order added.
class AudioSettings {
public:
    struct AudioConfiguration {
        AudioSpeakerMode speakerMode = AudioSpeakerMode::Stereo;
        int dspBufferSize = 1024;
        int sampleRate = 44100;
        int numRealVoices = 32;
        int numVirtualVoices = 512;
    };
    using ConfigurationHandler = std::function<void(bool deviceWasChanged)>;
    using HandlerId = uint64_t;

    static AudioConfiguration GetConfiguration();
    // Restarts the output with `config`; every source stops, as on a real device change.
    static bool Reset(const AudioConfiguration& config);

    static HandlerId AddConfigurationChanged(ConfigurationHandler handler);
    static void RemoveConfigurationChanged(HandlerId id);
    static void RaiseConfigurationChanged(bool deviceWasChanged);
    static size_t resetCount();
};

}  // namespace platform
