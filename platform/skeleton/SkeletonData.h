#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// An authored skeleton as the game knows it without art: its name and the animations it can play, each with its
// length in seconds.
class SkeletonData {
public:
    struct Animation {
        std::string name;
        float duration = 0.0f;
    };

    SkeletonData(std::string name, std::vector<Animation> animations)
        : name_(std::move(name)), animations_(std::move(animations)) {}

    const std::string& name() const { return name_; }
    const std::vector<Animation>& animations() const { return animations_; }
    // The animation of that name, or null.
    const Animation* FindAnimation(std::string_view animationName) const;

private:
    std::string name_;
    std::vector<Animation> animations_;
};

}  // namespace platform
