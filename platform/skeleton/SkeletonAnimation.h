#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Vector3.h"
#include "platform/render/Color.h"
#include "platform/render/Renderer.h"
#include "platform/skeleton/SkeletonAnimationState.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonSlots.h"

namespace platform {

// A skeleton in the world: its data, the skin and slot attachments it shows, a colour tint, a horizontal scale
// (-1 mirrors it) and the animation state that plays it. It is a renderer, so it has a sorting layer and an order
// like a sprite. Every skeleton enabled on an active object steps at the engine's Animation stage, in the order they
// woke, on game time (a time scale of 0 holds it); completions and key events reach the state's listeners after
// every skeleton of the frame has stepped.
class SkeletonAnimation : public Renderer {
public:
    static constexpr bool COPYABLE = false;  // its state and listeners belong to one user

    SkeletonAnimation() = default;

    const SkeletonData* skeletonDataAsset() const { return data_; }
    // Takes effect at the next Initialize.
    void skeletonDataAsset(const SkeletonData* data) { data_ = data; }
    // Makes the animation state for the data (again with overwrite or new data) and puts the skeleton in its
    // set-up pose with the data's first skin. Without data it logs and leaves the skeleton cleared.
    void Initialize(bool overwrite);
    void Clear();
    bool valid() const { return state_ != nullptr; }
    // Null until initialised.
    SkeletonAnimationState* AnimationState() { return state_.get(); }
    const SkeletonAnimationState* AnimationState() const { return state_.get(); }

    // The skin shown; null when none is (a skin the data lacks shows none).
    const SkeletonData::Skin* skin() const { return skin_; }
    void SetSkin(const SkeletonData::Skin* skin) { skin_ = skin; }
    // Every slot back to the attachment of its set-up pose.
    void SetSlotsToSetupPose();
    // The slot shows the named attachment (none for an empty name); an unknown slot is logged and answers false.
    bool SetAttachment(std::string_view slotName, std::string_view attachmentName);
    // What the slot shows (empty for none or an unknown slot).
    const std::string& GetAttachment(std::string_view slotName) const;

    const Color& color() const { return color_; }
    void color(const Color& value) { color_ = value; }
    float scaleX() const { return scaleX_; }
    void scaleX(float value) { scaleX_ = value; }

    // The bone of that name, or null; its world position follows the skeleton's transform and horizontal scale.
    const SkeletonData::Bone* FindBone(std::string_view boneName) const;
    Vector3 GetBoneWorldPosition(const SkeletonData::Bone& bone) const;

    // With this set, disabling the skeleton clears its tracks, so it starts afresh when it comes back.
    bool clearStateOnDisable = false;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    friend class SkeletonSystem;

    const SkeletonData* data_ = nullptr;
    std::shared_ptr<SkeletonAnimationState> state_;  // shared: a listener may re-initialise mid-dispatch
    const SkeletonData::Skin* skin_ = nullptr;
    SkeletonSlots slots_;
    Color color_ = Color::white();
    float scaleX_ = 1.0f;
};

}  // namespace platform
