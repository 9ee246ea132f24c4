#pragma once

#include "Tessary/BigNum/BigNum.h"

// What the reward rules read of the world's income: the cached income estimates of the world being played.
class IRewardIncome {
public:
    virtual ~IRewardIncome() = default;
    virtual Tessary::BigNum GetProfitPerSec() = 0;
    virtual Tessary::BigNum GetPickAxeProfitPerSec() = 0;
};
