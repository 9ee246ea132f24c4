#pragma once

#include <string>
#include <string_view>

#include "ui/UITransition.h"

namespace platform {
class Image;
class Label;
class SkeletonData;
class SkeletonGraphic;
class Sprite;
}  // namespace platform

// The story's transition: while closed it shows a picture, an animated character and a line of text.
class UITransitionStory : public UITransition {
public:
    platform::WeakRef<platform::Image> icon;
    platform::WeakRef<platform::SkeletonGraphic> graphic;
    platform::WeakRef<platform::Label> txtDesc;

    UITransitionStory* SetIcon(const platform::Sprite* sprite);
    // Starts the character afresh on the new skeleton, its idle animation looping on track 0.
    UITransitionStory* SetSpine(const platform::SkeletonData* skeletonData, std::string_view idleAnimation);
    UITransitionStory* SetText(std::string desc);
};
