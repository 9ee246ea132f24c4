#pragma once

#include <functional>
#include <string>

namespace platform {
class Transform;
}

// A manager's speech bubble.
class IHUDTalkBox {
public:
    virtual ~IHUDTalkBox() = default;
    virtual void Follow(platform::Transform* target) = 0;
    // Types the text (a smaller ratio types faster) and calls onExit when the bubble closes by itself.
    virtual void Play(const std::string& text, float spdRatio, std::function<void()> onExit) = 0;
    virtual void OnExit() = 0;
};
