/*
 * Takes over a skeleton's authored lists, puts them in the form playback relies on, and finds
 * entries by name. Lookups return pointers into these lists, and components and tracks keep them,
 * so the data must outlive its users.
 */
#include "platform/skeleton/SkeletonData.h"

#include <algorithm>

namespace platform {
namespace {

// Scans in list order, so the first of two entries with the same name wins.
template <class T>
const T* FindNamed(const std::vector<T>& items, std::string_view name) {
    for (const T& item : items) {
        if (item.name == name) return &item;
    }
    return nullptr;
}

}  // namespace

SkeletonData::SkeletonData(std::string name, std::vector<Animation> animations, std::vector<Skin> skins,
                           std::vector<Slot> slots, std::vector<Bone> bones)
    : name_(std::move(name)),
      animations_(std::move(animations)),
      skins_(std::move(skins)),
      slots_(std::move(slots)),
      bones_(std::move(bones)) {
    if (skins_.empty()) skins_.push_back({"default"});
    // Stepping collects events in list order, so sorting keeps notices in time order. Events at
    // equal times stay as authored: 0.5 (a), 0.2 (b), 0.5 (c) becomes b, a, c.
    for (Animation& animation : animations_) {
        std::stable_sort(animation.events.begin(), animation.events.end(),
                         [](const Event& a, const Event& b) { return a.time < b.time; });
    }
}

const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view animationName) const {
    return FindNamed(animations_, animationName);
}
const SkeletonData::Skin* SkeletonData::FindSkin(std::string_view skinName) const {
    return FindNamed(skins_, skinName);
}
const SkeletonData::Slot* SkeletonData::FindSlot(std::string_view slotName) const {
    return FindNamed(slots_, slotName);
}
const SkeletonData::Bone* SkeletonData::FindBone(std::string_view boneName) const {
    return FindNamed(bones_, boneName);
}

}  // namespace platform
