#include "platform/skeleton/SkeletonGraphic.h"

#include "platform/engine/Debug.h"
#include "platform/skeleton/SkeletonData.h"

namespace platform {

SkeletonGraphic::SkeletonGraphic(const SkeletonGraphic& other) : Graphic(other), data_(other.data_) {
    if (other.state_) state_ = std::make_unique<SkeletonAnimationState>(*data_);
}

void SkeletonGraphic::Initialize(bool overwrite) {
    if (data_ == nullptr) {
        Debug::LogError("A skeleton graphic was initialised without skeleton data", this);
        state_.reset();
        return;
    }
    if (state_ && !overwrite && &state_->data() == data_) return;
    state_ = std::make_unique<SkeletonAnimationState>(*data_);
}

void SkeletonGraphic::Clear() {
    data_ = nullptr;
    state_.reset();
}

}  // namespace platform
