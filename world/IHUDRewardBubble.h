#pragma once

namespace platform {
class Transform;
}

// The reward bubble over a factory that stacks rewards.
class IHUDRewardBubble {
public:
    virtual ~IHUDRewardBubble() = default;
    virtual void Activate(platform::Transform* holder) = 0;
    virtual void OnRefresh() = 0;
    virtual void UpdateBar(float fillAmount, bool isAuto) = 0;
    virtual void Flip(float pachinkoFlipX) = 0;
    virtual void OnExit() = 0;
};
