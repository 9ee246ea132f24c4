#pragma once

#include <string_view>
#include <vector>

#include "platform/skeleton/TrackEntry.h"

namespace platform {

class SkeletonData;

// The animations a skeleton plays, one per track, made for one skeleton's data.
class SkeletonAnimationState {
public:
    explicit SkeletonAnimationState(const SkeletonData& data) : data_(&data) {}

    const SkeletonData& data() const { return *data_; }
    // Plays the named animation on the track at once, replacing what the track played. An unknown animation or a
    // negative track is logged and changes nothing; the answer is then null.
    const TrackEntry* SetAnimation(int trackIndex, std::string_view animationName, bool loop);
    // What the track plays, or null.
    const TrackEntry* GetCurrent(int trackIndex) const;
    void ClearTracks() { tracks_.clear(); }

private:
    const SkeletonData* data_;
    std::vector<TrackEntry> tracks_;  // by track index; an entry without an animation is an empty track
};

}  // namespace platform
