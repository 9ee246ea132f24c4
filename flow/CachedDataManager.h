#pragma once

#include <memory>

#include "Tessary/BigNum/BigNum.h"
#include "core/SingletonMono.h"

class IIncomeEstimate;

// Holds the two cached income estimates of the world on screen: after anything that changes production or income,
// SetDirty has both recompute on their next read. The world installs how each estimate is made; a manager made
// while none is installed holds none, skips them when dirtied and reads 0.
class CachedDataManager : public SingletonMono<CachedDataManager> {
public:
    using EstimateMaker = std::unique_ptr<IIncomeEstimate> (*)();
    // The income per second and the pachinko factory's asset output per second. Emptied by
    // Tessary::SingletonRegistry::ResetAll.
    static void estimates(EstimateMaker profit, EstimateMaker pickAxeProfit);

    CachedDataManager();
    ~CachedDataManager() override;

    std::unique_ptr<IIncomeEstimate> profitPerSec;
    std::unique_ptr<IIncomeEstimate> pickAxeProfitPerSec;

    void SetDirty();
    Tessary::BigNum GetProfitPerSec();
    Tessary::BigNum GetPickAxeProfitPerSec();
};
