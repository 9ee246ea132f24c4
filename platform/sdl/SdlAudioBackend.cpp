/*
 * Mixes the audio model's voices into SDL's output device. Submit, called with the current voices,
 * updates the map of playing entries, and Mix, run through Callback on SDL's device thread, reads
 * the clips and moves each entry's position on. The mutex guards that map, the state both threads
 * change. The clips are held by plain pointer, so each must stay alive until a Submit without its
 * voice has returned.
 */
#include "platform/sdl/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSettings.h"

namespace platform {

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::TryOpen(std::string& whyNot) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        whyNot = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    SDL_AudioSpec want{};
    const AudioSettings::AudioConfiguration config = AudioSettings::GetConfiguration();
    want.freq = config.sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = config.speakerMode == AudioSpeakerMode::Mono ? 1 : 2;
    // Keeps the buffer between 256 and 8192 frames: a setting of 100 becomes 256, while 1024 stays
    // as it is.
    want.samples = static_cast<Uint16>(std::clamp(config.dspBufferSize, 256, 8192));
    want.callback = &SdlAudioBackend::Callback;
    want.userdata = backend.get();
    SDL_AudioSpec have{};
    backend->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (backend->device_ == 0) {
        whyNot = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    backend->frequency_ = have.freq;
    backend->channels_ = have.channels;
    backend->outputDevices_ = SDL_GetNumAudioDevices(0);
    // SDL opens a device paused. It is started only now because the callback divides by channels_
    // and frequency_, which must already hold the device's values.
    SDL_PauseAudioDevice(backend->device_, 0);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    // Closing the device ends its callbacks, so Mix no longer runs when the map and the mutex are
    // destroyed.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Submit(const std::vector<Voice>& voices) {
    {
        std::lock_guard guard(lock_);
        std::set<uint64_t> now;
        for (const Voice& v : voices) {
            now.insert(v.voice.id);
            auto it = playing_.find(v.voice.id);
            if (it == playing_.end()) {
                // The model's position is in seconds and the entry's in clip frames: 1.5 s of a
                // 44100 Hz clip starts at frame 66150.
                playing_[v.voice.id] = {v.voice.clip, v.voice.position * v.voice.clip->frequency(), v.gain,
                                        v.voice.loop};
            } else {
                // The position is left alone, because Mix owns it once the voice plays; setting it
                // from the model would make the sound jump.
                it->second.gain = v.gain;
                it->second.loop = v.voice.loop;
            }
        }
        std::erase_if(playing_, [&](const auto& p) { return !now.contains(p.first); });
    }
    // A device plugged in or out counts as a change of output; the game replays its music.
    const int devices = SDL_GetNumAudioDevices(0);
    if (devices != outputDevices_) {
        outputDevices_ = devices;
        AudioSettings::RaiseConfigurationChanged(true);
    }
}

void SdlAudioBackend::Callback(void* self, uint8_t* stream, int length) {
    auto* backend = static_cast<SdlAudioBackend*>(self);
    // The length is in bytes: 8192 bytes of 4-byte floats in two channels are 1024 frames.
    const int frames = length / static_cast<int>(sizeof(float)) / backend->channels_;
    backend->Mix(reinterpret_cast<float*>(stream), frames);
}

void SdlAudioBackend::Mix(float* out, int frames) {
    std::memset(out, 0, sizeof(float) * static_cast<size_t>(frames) * channels_);
    std::lock_guard guard(lock_);
    for (auto& [id, p] : playing_) {
        const AudioClip& clip = *p.clip;
        const auto& samples = clip.samples();
        const double total = static_cast<double>(clip.samplesPerChannel());
        if (total <= 0.0) continue;
        // Clip frames per output frame: a 22050 Hz clip on a 44100 Hz device gives 0.5, so each
        // clip frame is heard twice.
        const double step = static_cast<double>(clip.frequency()) / frequency_;
        for (int f = 0; f < frames; ++f) {
            if (p.frame >= total) {
                // A finished voice stays in the map, silent, until Submit drops it; erased here,
                // it would be taken for a new voice and start again.
                if (!p.loop) break;
                p.frame -= total;
            }
            const size_t at = static_cast<size_t>(p.frame);
            for (int c = 0; c < channels_; ++c) {
                // A mono clip feeds its one channel to every output channel; clip channels beyond
                // the device's are not played.
                const int source = std::min(c, clip.channels() - 1);
                const float sample = samples[at * clip.channels() + source] / 32768.0f;
                out[f * channels_ + c] += sample * p.gain;
            }
            p.frame += step;
        }
    }
    // Clamped after all voices are added, since a sum can pass full scale: 0.8 + 0.7 becomes 1.0.
    for (int i = 0; i < frames * channels_; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace platform
