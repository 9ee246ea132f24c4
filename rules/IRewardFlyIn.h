#pragma once

#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "platform/engine/Vector3.h"

// The fly-in effect of a granted reward, from where it was earned to its counter.
class IRewardFlyIn {
public:
    virtual ~IRewardFlyIn() = default;
    virtual void Play(const platform::Vector3& start, const std::string& rewardKey, const Tessary::BigNum& amount) = 0;
};
