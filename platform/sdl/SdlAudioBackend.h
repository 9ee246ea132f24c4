#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace platform {

// The desktop's sound: SDL2's own audio device, on which the voices of the audio model are mixed. Each frame the
// model's voices are handed over under the device lock; the device thread then plays them on from where they
// stand, so a frame that runs late never stalls the sound. New voices start at their model position.
class SdlAudioBackend : public AudioBackend {
public:
    // Opens the default output device, or answers null (the reason in `whyNot`) when there is none.
    static std::unique_ptr<SdlAudioBackend> TryOpen(std::string& whyNot);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    void Submit(const std::vector<Voice>& voices) override;

private:
    SdlAudioBackend() = default;
    static void Callback(void* self, uint8_t* stream, int length);
    void Mix(float* out, int frames);

    struct Playing {
        const AudioClip* clip;
        double frame;  // position in the clip's frames
        float gain;
        bool loop;
    };
    uint32_t device_ = 0;
    int frequency_ = 44100;
    int channels_ = 2;
    int outputDevices_ = 0;
    std::mutex lock_;  // the device thread's mix against the main thread's submit
    std::map<uint64_t, Playing> playing_;
};

}  // namespace platform
