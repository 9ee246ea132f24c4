#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/skeleton/SkeletonAnimationState.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonSlots.h"
#include "platform/ui/Graphic.h"

namespace platform {

// A skeleton drawn on the UI canvas. It is given its data, then initialised, which makes the animation state that
// plays the data's animations and puts it in its set-up pose with the data's first skin; clearing forgets both, so
// the next data starts from nothing. Like a world skeleton it steps at the engine's Animation stage on game time
// while enabled on an active object, and its completions and key events reach the listeners after the stepping.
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

    // The skin shown; null when none is.
    const SkeletonData::Skin* skin() const { return skin_; }
    void SetSkin(const SkeletonData::Skin* skin) { skin_ = skin; }
    // Every slot back to the attachment of its set-up pose.
    void SetSlotsToSetupPose();
    // The slot shows the named attachment (none for an empty name); an unknown slot is logged and answers false.
    bool SetAttachment(std::string_view slotName, std::string_view attachmentName);
    // What the slot shows (empty for none or an unknown slot).
    const std::string& GetAttachment(std::string_view slotName) const;
    // The horizontal scale: -1 mirrors the skeleton.
    float scaleX() const { return scaleX_; }
    void scaleX(float value) { scaleX_ = value; }

protected:
    void Awake() override;

private:
    friend class SkeletonGraphicSystem;

    const SkeletonData* data_ = nullptr;
    std::shared_ptr<SkeletonAnimationState> state_;  // shared: a listener may re-initialise mid-dispatch
    const SkeletonData::Skin* skin_ = nullptr;
    SkeletonSlots slots_;
    float scaleX_ = 1.0f;
};

}  // namespace platform
