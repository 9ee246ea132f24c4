#pragma once

#include <memory>

#include "Tessary/BigNum/BigNum.h"
#include "core/SingletonMono.h"

class PickAxeProfitPerSec;
class ProfitPerSec;

// Holds the two cached income estimates of the world on screen: after anything that changes production or income,
// SetDirty has both recompute on their next read.
class CachedDataManager : public SingletonMono<CachedDataManager> {
public:
    CachedDataManager();
    ~CachedDataManager() override;

    std::unique_ptr<ProfitPerSec> profitPerSec;
    std::unique_ptr<PickAxeProfitPerSec> pickAxeProfitPerSec;

    void SetDirty();
    Tessary::BigNum GetProfitPerSec();
    Tessary::BigNum GetPickAxeProfitPerSec();
};
