#pragma once

#include "platform/skeleton/SkeletonData.h"

namespace platform {

// What one track of a skeleton's animation state plays, and how far it has got.
struct TrackEntry {
    int trackIndex = 0;
    const SkeletonData::Animation* animation = nullptr;
    bool loop = false;
    float trackTime = 0.0f;  // seconds played (time scale applied), loops included
    float delay = 0.0f;      // a queued entry: seconds after the entry before it completes
};

}  // namespace platform
