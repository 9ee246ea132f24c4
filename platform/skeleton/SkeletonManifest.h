#pragma once

#include <string_view>

namespace platform {

class SkeletonData;

// Skeletons are named entries of the manifest, the text asset "SkeletonManifest" (data/SkeletonManifest.json),
// since the game has no art of its own:
//     {"skeletons": {"Spine/Story/Char_Boss": {"animations": {"idle": 1.5, "talk": 0.8}}}}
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
