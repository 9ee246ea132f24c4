#pragma once

#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "platform/engine/Vector3.h"

// The reward fly-in: currency icons flying from a point of the screen to their counter.
class IRewardFlyIn {
public:
    virtual ~IRewardFlyIn() = default;
    virtual void Play(const platform::Vector3& startPos, const std::string& rewardKey,
                      const Tessary::BigNum& amount) = 0;
};
