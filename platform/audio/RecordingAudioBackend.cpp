/*
 * Records submitted voices instead of sounding them, logging each start once and keeping the
 * latest list as what sounds now.
 */
#include "platform/audio/RecordingAudioBackend.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"

namespace platform {

void RecordingAudioBackend::Submit(const std::vector<Voice>& voices) {
    std::set<uint64_t> now;
    for (const Voice& v : voices) {
        now.insert(v.voice.id);
        if (!seen_.contains(v.voice.id)) played_.push_back({v.voice.clip->name(), v.gain, v.voice.loop});
    }
    // Only the latest ids are kept, so one that drops out and comes back counts as played again.
    seen_ = std::move(now);
    sounding_ = voices;
}

size_t RecordingAudioBackend::CountPlayed(const std::string& clip) const {
    return static_cast<size_t>(
        std::count_if(played_.begin(), played_.end(), [&](const Played& p) { return p.clip == clip; }));
}

}  // namespace platform
