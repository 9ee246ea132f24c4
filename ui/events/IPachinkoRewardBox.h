#pragma once

#include <string>

namespace platform {
class Transform;
}

// A reward box of the pachinko popup, in the board's slot order: a fixed row's box or the reward strip.
class IPachinkoRewardBox {
public:
    virtual ~IPachinkoRewardBox() = default;
    virtual void PlayAnim() = 0;
    virtual void OnRefresh(const std::string& key) = 0;
    virtual void OnEnter() = 0;
    virtual platform::Transform* GetEffectHolder() = 0;
};
