/*
 * Turns WAV bytes into 16-bit clips and makes silent ones. FromWav walks the chunks in file order,
 * taking the layout from "fmt " and the samples from the first "data" chunk after it, and gives
 * null on any failed check. The two readers below do no bounds checks, so their callers check
 * sizes first.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>
#include <cstring>

namespace platform {

namespace {

// Builds the value little-endian whatever the host's byte order; the bytes 44 AC 00 00 (hex) give
// 44100. Going through unsigned char keeps bytes above 127 from sign-extending into the higher
// bits.
uint32_t ReadU32(std::string_view b, size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
           (static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8) |
           (static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16) |
           (static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24);
}

uint16_t ReadU16(std::string_view b, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8));
}

}  // namespace

AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<int16_t> samples)
    : name_(std::move(name)), frequency_(frequency), channels_(channels), samples_(std::move(samples)) {}

// 22050 frames at 44100 Hz last 0.5 s; a rate of 0 or less gives 0 instead of a division by zero.
float AudioClip::length() const {
    if (frequency_ <= 0) return 0.0f;
    return static_cast<float>(static_cast<double>(samplesPerChannel()) / frequency_);
}

std::unique_ptr<AudioClip> AudioClip::FromWav(std::string name, std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return nullptr;
    int channels = 0;
    int frequency = 0;
    int bits = 0;
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const uint32_t size = ReadU32(bytes, at + 4);
        const size_t body = at + 8;
        // The loop condition keeps body within the data, so this subtraction cannot wrap around.
        if (size > bytes.size() - body) return nullptr;
        if (id == "fmt ") {
            if (size < 16) return nullptr;
            const uint16_t format = ReadU16(bytes, body);
            channels = ReadU16(bytes, body + 2);
            frequency = static_cast<int>(ReadU32(bytes, body + 4));
            bits = ReadU16(bytes, body + 14);
            // A rate too large for int turns negative in the cast above and is refused here too.
            if (format != 1 || (channels != 1 && channels != 2) || (bits != 8 && bits != 16) || frequency <= 0 ||
                frequency > 192000) {
                return nullptr;
            }
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return nullptr;
            std::vector<int16_t> samples;
            if (bits == 16) {
                samples.resize(size / 2);
                for (size_t i = 0; i < samples.size(); ++i) {
                    samples[i] = static_cast<int16_t>(ReadU16(bytes, body + i * 2));
                }
            } else {
                samples.resize(size);
                for (size_t i = 0; i < size; ++i) {
                    // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and
                    // 255 becomes 32512.
                    samples[i] = static_cast<int16_t>((static_cast<unsigned char>(bytes[body + i]) - 128) * 256);
                }
            }
            // Drops an incomplete last frame, so 5 stereo samples become 4.
            samples.resize(samples.size() - samples.size() % static_cast<size_t>(channels));
            return std::make_unique<AudioClip>(std::move(name), frequency, channels, std::move(samples));
        }
        at = body + size + (size & 1u);  // chunks are padded to an even size
    }
    return nullptr;
}

std::unique_ptr<AudioClip> AudioClip::Silent(std::string name, float seconds, int frequency) {
    const auto frames = static_cast<size_t>(std::lround(std::max(0.0f, seconds) * static_cast<float>(frequency)));
    return std::make_unique<AudioClip>(std::move(name), frequency, 1, std::vector<int16_t>(frames, 0));
}

}  // namespace platform
