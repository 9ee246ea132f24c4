#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace platform {

// A silent backend that writes down what was played, for tests: every voice that started (clip name, gain,
// loop) in order, and the voices sounding at the last submit.
class RecordingAudioBackend : public AudioBackend {
public:
    struct Played {
        std::string clip;
        float gain;
        bool loop;
    };
    void Submit(const std::vector<Voice>& voices) override;

    const std::vector<Played>& played() const { return played_; }
    const std::vector<Voice>& sounding() const { return sounding_; }
    size_t CountPlayed(const std::string& clip) const;
    void Clear() { played_.clear(); }

private:
    std::vector<Played> played_;
    std::vector<Voice> sounding_;
    std::set<uint64_t> seen_;
};

}  // namespace platform
