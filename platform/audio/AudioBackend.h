#pragma once

#include <vector>

#include "platform/audio/AudioSource.h"

namespace platform {

// Where the retained audio model is heard. Once a frame AudioSystem hands it every voice that sounds now, with its
// final gain (source volume, mixer strips, mutes); a voice id the backend has not seen starts, one that is gone
// stops. The desktop backend (platform/sdl) mixes them on the audio device; without one nothing is heard.
class AudioBackend {
public:
    struct Voice {
        AudioSource::Voice voice;
        float gain;  // linear, 0 when muted
    };
    virtual ~AudioBackend() = default;
    virtual void Submit(const std::vector<Voice>& voices) = 0;
};

}  // namespace platform
