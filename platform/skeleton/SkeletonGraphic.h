#pragma once

#include <memory>

#include "platform/skeleton/SkeletonAnimationState.h"
#include "platform/ui/Graphic.h"

namespace platform {

class SkeletonData;

// A skeleton drawn on the UI canvas. It is given its data, then initialised, which makes the animation state that
// plays the data's animations; clearing forgets both, so the next data starts from nothing.
class SkeletonGraphic : public Graphic {
public:
    static constexpr bool COPYABLE = true;

    SkeletonGraphic() = default;
    // A copy shows the same data, initialised afresh.
    SkeletonGraphic(const SkeletonGraphic& other);

    const SkeletonData* skeletonDataAsset() const { return data_; }
    // Takes effect at the next Initialize.
    void skeletonDataAsset(const SkeletonData* data) { data_ = data; }

    // Makes the animation state for the data; with overwrite (or new data) it is made again, else it is kept.
    // Without data it logs and leaves the graphic cleared.
    void Initialize(bool overwrite);
    // Forgets the data and the animation state.
    void Clear();
    bool IsValid() const { return state_ != nullptr; }
    // Null until initialised.
    SkeletonAnimationState* AnimationState() { return state_.get(); }
    const SkeletonAnimationState* AnimationState() const { return state_.get(); }

private:
    const SkeletonData* data_ = nullptr;
    std::unique_ptr<SkeletonAnimationState> state_;
};

}  // namespace platform
