#pragma once

#include "Tessary/BigNum/BigNum.h"
#include "world/STAT.h"

// What the reward rules read of the world's income and research: the cached income estimates of the world being
// played, and the research stats that raise quest rewards.
class IRewardIncome {
public:
    virtual ~IRewardIncome() = default;
    virtual Tessary::BigNum GetProfitPerSec() = 0;
    virtual Tessary::BigNum GetPickAxeProfitPerSec() = 0;
    virtual float GetResearchStat(STAT stat) = 0;
};
