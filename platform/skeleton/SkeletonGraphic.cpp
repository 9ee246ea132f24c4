/*
 * Plays skeletons in the UI the way the world component does, on a roll of their own in the same
 * Animation stage. Waking enrols a graphic, Initialize gives it a state, and from then on the
 * frame step advances it while it is active. Copies take the look of their source but play
 * independently.
 */
#include "platform/skeleton/SkeletonGraphic.h"

#include <vector>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StageRoll.h"
#include "platform/engine/Time.h"
#include "platform/engine/WeakRef.h"

namespace platform {

// Steps every UI skeleton of the current engine at the Animation stage, then hands out their notices.
class SkeletonGraphicSystem {
public:
    static void Enrol(SkeletonGraphic& graphic) { roll().Enrol(graphic); }

private:
    // The roll is built on first use, when the first graphic enrols, so it does not depend on the
    // order of static initialisation.
    static StageRoll<SkeletonGraphic>& roll() {
        static StageRoll<SkeletonGraphic> r(FrameStage::Animation, "UI skeletons", &SkeletonGraphicSystem::Step);
        return r;
    }

    static void Step() {
        // The list of states with notices keeps its storage from frame to frame.
        static std::vector<std::shared_ptr<SkeletonAnimationState>> spare;
        std::vector<std::shared_ptr<SkeletonAnimationState>> stepped = std::move(spare);
        const float dt = Time::deltaTime();
        const StageRoll<SkeletonGraphic>::Snapshot snapshot(roll());
        for (const WeakRef<SkeletonGraphic>& ref : snapshot) {
            SkeletonGraphic* graphic = ref.get();
            // A skipped graphic receives no time, so a disabled one that keeps its tracks
            // continues from the same track time once enabled.
            if (!graphic || !graphic->isActiveAndEnabled() || !graphic->state_) continue;
            graphic->state_->Update(dt);
            if (graphic->state_->HasPendingNotices()) stepped.push_back(graphic->state_);
        }
        // No listener runs until the loop above has ended, so one that reads another graphic's
        // track sees this frame's time there.
        for (const auto& animationState : stepped) animationState->DispatchNotices();
        stepped.clear();
        spare = std::move(stepped);
    }
};

SkeletonGraphic::SkeletonGraphic(const SkeletonGraphic& other)
    : Graphic(other), data_(other.data_), skin_(other.skin_), slots_(other.slots_),
      scaleX_(other.scaleX_) {
    // The new state has no tracks and no listeners, even when the source is in the middle of an
    // animation.
    if (other.state_) state_ = std::make_shared<SkeletonAnimationState>(*data_);
}

void SkeletonGraphic::Awake() { SkeletonGraphicSystem::Enrol(*this); }

void SkeletonGraphic::Initialize(bool overwrite) {
    if (data_ == nullptr) {
        Debug::LogError("A skeleton graphic was initialised without skeleton data", this);
        // Only the state is dropped here; the skin and slots stay as they were, unlike in Clear.
        state_.reset();
        return;
    }
    // Data is compared by address, so a different SkeletonData object rebuilds the state even if
    // its contents are equal.
    if (state_ && !overwrite && &state_->data() == data_) return;
    state_ = std::make_shared<SkeletonAnimationState>(*data_);
    skin_ = data_->skins().empty() ? nullptr : &data_->skins().front();
    SetSlotsToSetupPose();
}

void SkeletonGraphic::Clear() {
    data_ = nullptr;
    state_.reset();
    skin_ = nullptr;
    slots_.Clear();
}

void SkeletonGraphic::SetSlotsToSetupPose() { slots_.SetToSetupPose(data_); }

bool SkeletonGraphic::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
    if (!slots_.Set(slotName, attachmentName)) {
        Debug::LogError(fmt::format("Skeleton graphic '{}' has no slot '{}'", data_ ? data_->name() : std::string(),
                                    slotName),
                        this);
        return false;
    }
    return true;
}

const std::string& SkeletonGraphic::GetAttachment(std::string_view slotName) const { return slots_.Get(slotName); }

}  // namespace platform
