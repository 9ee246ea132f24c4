/*
 * Drives world skeletons from authored data to listener calls. Waking enrols the component in one
 * shared roll; Initialize then builds the animation state, skin and slots from the data set
 * beforehand, and the frame step skips a skeleton that has no state. Each step advances the states
 * first and dispatches their notices afterwards. Slot and bone queries do not depend on the
 * animation's time.
 */
#include "platform/skeleton/SkeletonAnimation.h"

#include <vector>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StageRoll.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WeakRef.h"

namespace platform {

// Steps every world skeleton of the current engine at the Animation stage, then hands out their notices.
class SkeletonSystem {
public:
    static void Enrol(SkeletonAnimation& skeleton) { roll().Enrol(skeleton); }

private:
    static StageRoll<SkeletonAnimation>& roll() {
        static StageRoll<SkeletonAnimation> r(FrameStage::Animation, "Skeletons", &SkeletonSystem::Step);
        return r;
    }

    static void Step() {
        // The list of states with notices keeps its storage from frame to frame.
        static std::vector<std::shared_ptr<SkeletonAnimationState>> spare;
        std::vector<std::shared_ptr<SkeletonAnimationState>> stepped = std::move(spare);
        const float dt = Time::deltaTime();
        const StageRoll<SkeletonAnimation>::Snapshot snapshot(roll());
        for (const WeakRef<SkeletonAnimation>& ref : snapshot) {
            SkeletonAnimation* skeleton = ref.get();
            if (!skeleton || !skeleton->isActiveAndEnabled() || !skeleton->state_) continue;
            skeleton->state_->Update(dt);
            // The list shares ownership of the state, so a listener that calls Initialize or Clear
            // on its skeleton cannot destroy the state while it is still dispatching.
            if (skeleton->state_->HasPendingNotices()) stepped.push_back(skeleton->state_);
        }
        for (const auto& animationState : stepped) animationState->DispatchNotices();
        stepped.clear();
        spare = std::move(stepped);
    }
};

void SkeletonAnimation::Awake() { SkeletonSystem::Enrol(*this); }

// ClearTracks leaves notices already collected in place, so a skeleton disabled by another's
// listener during the dispatch still hands out its own for that frame.
void SkeletonAnimation::OnDisable() {
    if (clearStateOnDisable && state_) state_->ClearTracks();
}

void SkeletonAnimation::Initialize(bool overwrite) {
    if (data_ == nullptr) {
        Debug::LogError("A skeleton was initialised without skeleton data", this);
        Clear();
        return;
    }
    // Repeating the call with the same data keeps the running tracks and the listeners. A rebuilt
    // state has neither, so listeners must be added again after an overwrite.
    if (state_ && !overwrite && &state_->data() == data_) return;
    state_ = std::make_shared<SkeletonAnimationState>(*data_);
    skin_ = data_->skins().empty() ? nullptr : &data_->skins().front();
    SetSlotsToSetupPose();
}

void SkeletonAnimation::Clear() {
    data_ = nullptr;
    state_.reset();
    skin_ = nullptr;
    slots_.Clear();
}

void SkeletonAnimation::SetSlotsToSetupPose() { slots_.SetToSetupPose(data_); }

bool SkeletonAnimation::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
    if (!slots_.Set(slotName, attachmentName)) {
        Debug::LogError(fmt::format("Skeleton '{}' has no slot '{}'", data_ ? data_->name() : std::string(),
                                    slotName),
                        this);
        return false;
    }
    return true;
}

const std::string& SkeletonAnimation::GetAttachment(std::string_view slotName) const { return slots_.Get(slotName); }

const SkeletonData::Bone* SkeletonAnimation::FindBone(std::string_view boneName) const {
    return data_ != nullptr ? data_->FindBone(boneName) : nullptr;
}

Vector3 SkeletonAnimation::GetBoneWorldPosition(const SkeletonData::Bone& bone) const {
    // The scale mirrors the bone before the transform applies: an offset of (2, 3) with a scale of
    // -1 becomes the local point (-2, 3, 0).
    return transform()->TransformPoint(Vector3(bone.offset.x * scaleX_, bone.offset.y, 0.0f));
}

}  // namespace platform
