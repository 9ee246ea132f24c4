#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class AnimationClip;
}

// The authored clips of the HUD elements that end with their animation: the text asset "HudAnimations"
// (data/HudAnimations.json), one clip per element by its template name.
class HudAnimations {
public:
    static constexpr std::string_view ASSET = "HudAnimations";

    // The clip of that name; none (logged) when the asset or the clip is missing or broken.
    static std::shared_ptr<const platform::AnimationClip> Clip(const std::string& name);
    // The same, read from the text of such a file.
    static std::shared_ptr<const platform::AnimationClip> ClipFrom(std::string_view text, const std::string& name);
};
