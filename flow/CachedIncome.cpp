#include "flow/CachedIncome.h"

#include "flow/CachedDataManager.h"

namespace {

// Only an existing cache is asked: a read must not make one outside a world.
CachedDataManager* Cache() { return CachedDataManager::HasInstance() ? CachedDataManager::In() : nullptr; }

}  // namespace

Tessary::BigNum CachedIncome::GetProfitPerSec() {
    CachedDataManager* cache = Cache();
    return cache != nullptr ? cache->GetProfitPerSec() : Tessary::BigNum(0);
}

Tessary::BigNum CachedIncome::GetPickAxeProfitPerSec() {
    CachedDataManager* cache = Cache();
    return cache != nullptr ? cache->GetPickAxeProfitPerSec() : Tessary::BigNum(0);
}
