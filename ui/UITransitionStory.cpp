/*
 * Fills the cover's picture, character and text, skipping a widget that is not assigned. The
 * inherited setters return UITransition*, so in a call chain the ones here have to come first.
 */
#include "ui/UITransitionStory.h"

#include <utility>

#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

UITransitionStory* UITransitionStory::SetIcon(const platform::Sprite* sprite) {
    if (platform::Image* image = icon.get()) image->sprite(sprite);
    return this;
}

UITransitionStory* UITransitionStory::SetSpine(const platform::SkeletonData* skeletonData,
                                               std::string_view idleAnimation) {
    platform::SkeletonGraphic* skeleton = graphic.get();
    if (skeleton == nullptr) return this;
    skeleton->Clear();
    skeleton->skeletonDataAsset(skeletonData);
    // Has to follow the assignment of the new data and precede the request for the animation
    // state, which belongs to the skeleton set up here.
    skeleton->Initialize(true);
    if (platform::SkeletonAnimationState* state = skeleton->AnimationState()) {
        state->SetAnimation(0, idleAnimation, true);
    }
    return this;
}

UITransitionStory* UITransitionStory::SetText(std::string desc) {
    if (platform::Label* label = txtDesc.get()) label->text(std::move(desc));
    return this;
}
