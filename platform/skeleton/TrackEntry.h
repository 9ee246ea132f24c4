#pragma once

#include "platform/skeleton/SkeletonData.h"

namespace platform {

// What one track of a skeleton's animation state plays.
struct TrackEntry {
    int trackIndex = 0;
    const SkeletonData::Animation* animation = nullptr;
    bool loop = false;
};

}  // namespace platform
