#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/audio/AudioClip.h"

// WAV files come from the data folder; no byte sequence may read past the buffer or crash the reader.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto clip = platform::AudioClip::FromWav("Fuzz", std::string_view(reinterpret_cast<const char*>(data), size));
    if (clip) {
        const auto& samples = clip->samples();
        volatile int16_t last = samples.empty() ? 0 : samples.back();
        (void)last;
        (void)clip->length();
    }
    return 0;
}
