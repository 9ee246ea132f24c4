#include "platform/skeleton/SkeletonAnimationState.h"

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/skeleton/SkeletonData.h"

namespace platform {

const TrackEntry* SkeletonAnimationState::SetAnimation(int trackIndex, std::string_view animationName, bool loop) {
    const SkeletonData::Animation* animation = data_->FindAnimation(animationName);
    if (animation == nullptr || trackIndex < 0) {
        Debug::LogError(fmt::format("Skeleton '{}' has no animation '{}' to play on track {}", data_->name(),
                                    animationName, trackIndex));
        return nullptr;
    }
    const auto index = static_cast<size_t>(trackIndex);
    if (tracks_.size() <= index) tracks_.resize(index + 1);
    tracks_[index] = TrackEntry{trackIndex, animation, loop};
    return &tracks_[index];
}

const TrackEntry* SkeletonAnimationState::GetCurrent(int trackIndex) const {
    if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks_.size()) return nullptr;
    const TrackEntry& entry = tracks_[static_cast<size_t>(trackIndex)];
    return entry.animation != nullptr ? &entry : nullptr;
}

}  // namespace platform
