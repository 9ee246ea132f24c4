#pragma once

#include "flow/IRewardIncome.h"

// The reward rules' view of the world's income: the cached estimates of the world on screen, 0 while no world is up.
class CachedIncome : public IRewardIncome {
public:
    Tessary::BigNum GetProfitPerSec() override;
    Tessary::BigNum GetPickAxeProfitPerSec() override;
};
