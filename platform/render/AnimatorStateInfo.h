#pragma once

#include <string_view>

namespace platform {

// What an animator reports of a state it plays. A default-made one (no state) has hash 0.
struct AnimatorStateInfo {
    int shortNameHash = 0;        // Animator::StringToHash of the state's name
    int fullPathHash = 0;         // the same of "Base Layer.<name>"
    float normalizedTime = 0.0f;  // 1 is one whole play; it goes on growing past 1 (a loop's count is its whole part)
    float length = 0.0f;          // seconds of one play
    float speed = 1.0f;
    bool loop = false;

    // True for the state's short name or its full path.
    bool IsName(std::string_view name) const;
};

}  // namespace platform
