#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A sound in memory: 16-bit samples, interleaved by channel. Clips come from WAV files of the data folder through
// the resource registry (Resources::Load<AudioClip>("Sound/Clips/Sfx/Button")), which AudioSystem sets up.
class AudioClip {
public:
    AudioClip(std::string name, int frequency, int channels, std::vector<int16_t> samples);

    const std::string& name() const { return name_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    // Frames: one sample per channel.
    size_t samplesPerChannel() const { return channels_ > 0 ? samples_.size() / channels_ : 0; }
    // Seconds.
    float length() const;
    const std::vector<int16_t>& samples() const { return samples_; }

    // Reads a RIFF/WAVE file of 8- or 16-bit PCM, mono or stereo. Null for anything else or a broken file
    // (chunk sizes are checked against the data, so a short file never reads past its end).
    static std::unique_ptr<AudioClip> FromWav(std::string name, std::string_view bytes);
    // Silence of a given length, for tests and generated sounds.
    static std::unique_ptr<AudioClip> Silent(std::string name, float seconds, int frequency = 22050);

private:
    std::string name_;
    int frequency_;
    int channels_;
    std::vector<int16_t> samples_;
};

}  // namespace platform
