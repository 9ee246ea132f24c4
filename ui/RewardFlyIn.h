#pragma once

#include "rules/IRewardFlyIn.h"

// The reward rules' fly-in, played by the scene's reward-object manager; a scene without one flies nothing.
class RewardFlyIn : public IRewardFlyIn {
public:
    void Play(const platform::Vector3& startPos, const std::string& rewardKey, const Tessary::BigNum& amount) override;
};
