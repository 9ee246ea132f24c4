#pragma once

#include <string_view>

namespace platform {

class SkeletonData;

// Skeletons are named entries of the manifest, the text asset "SkeletonManifest" (data/SkeletonManifest.json),
// since the game has no art of its own:
//     {"skeletons": {"Spine/Story/Char_Boss": {"animations": {"idle": 1.5, "talk": 0.8}}}}
// An entry may also give "skins" (a list of names; "default" when left out), "slots" (slot name to the
// attachment of the set-up pose), "bones" (bone name to an [x, y] offset), and an animation may be
// {"duration": seconds, "events": {"event name": seconds}} instead of its bare length.
// Install puts the loader into Resources, so Resources::Load<SkeletonData>(path) answers manifest entries; a broken
// manifest or entry is logged and answers nothing.
class SkeletonManifest {
public:
    static constexpr std::string_view ASSET = "SkeletonManifest";

    static void Install();
    // Resources::Load<SkeletonData>, installing the loader first when it is not (the store may have been reset).
    static SkeletonData* LoadSkeleton(std::string_view path);
};

}  // namespace platform
