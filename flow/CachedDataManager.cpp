#include "flow/CachedDataManager.h"

#include "world/PickAxeProfitPerSec.h"
#include "world/ProfitPerSec.h"

CachedDataManager::CachedDataManager()
    : profitPerSec(std::make_unique<ProfitPerSec>()), pickAxeProfitPerSec(std::make_unique<PickAxeProfitPerSec>()) {}

CachedDataManager::~CachedDataManager() = default;

void CachedDataManager::SetDirty() {
    profitPerSec->SetDirty();
    pickAxeProfitPerSec->SetDirty();
}

Tessary::BigNum CachedDataManager::GetProfitPerSec() { return profitPerSec->value(); }
Tessary::BigNum CachedDataManager::GetPickAxeProfitPerSec() { return pickAxeProfitPerSec->value(); }
