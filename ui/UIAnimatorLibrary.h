#pragma once

#include <memory>
#include <string>

namespace platform {
struct AnimatorController;
}

// The UI's authored animator controllers, data/UIAnimators.json: per controller its states (length, loop, the clip
// events each raises at its times, by name, and the curves that pose the object's parts) and the transitions between
// them. A controller the file lacks, or
// a file that does not read, is logged and answers null.
class UIAnimatorLibrary {
public:
    static constexpr const char* ASSET = "UIAnimators";

    static std::shared_ptr<const platform::AnimatorController> Get(const std::string& name);
};
