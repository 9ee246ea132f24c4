#include "platform/skeleton/SkeletonData.h"

namespace platform {

const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view animationName) const {
    for (const Animation& animation : animations_) {
        if (animation.name == animationName) return &animation;
    }
    return nullptr;
}

}  // namespace platform
