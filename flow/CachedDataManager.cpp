/*
 * Turns the two installed makers into the estimates a CachedDataManager owns, and passes reads and
 * dirty marks on to them.
 */
#include "flow/CachedDataManager.h"

#include "Tessary/Singleton/SingletonRegistry.h"
#include "flow/IIncomeEstimate.h"

namespace {

struct Makers {
    CachedDataManager::EstimateMaker profit = nullptr;
    CachedDataManager::EstimateMaker pickAxeProfit = nullptr;
};

Makers& Installed() {
    static Makers makers;
    // The reset is enrolled once, on first use. It empties this pair only; estimates a manager has
    // already made are not touched.
    static const bool enrolled = (Tessary::SingletonRegistry::Enrol([] { Installed() = {}; }), true);
    (void)enrolled;
    return makers;
}

std::unique_ptr<IIncomeEstimate> Make(CachedDataManager::EstimateMaker maker) {
    return maker != nullptr ? maker() : nullptr;
}

Tessary::BigNum ValueOf(IIncomeEstimate* estimate) {
    return estimate != nullptr ? estimate->value() : Tessary::BigNum(0);
}

}  // namespace

void CachedDataManager::estimates(EstimateMaker profit, EstimateMaker pickAxeProfit) {
    Installed() = {profit, pickAxeProfit};
}

// The makers run here and nowhere else, so installing them later leaves an existing manager
// without estimates.
CachedDataManager::CachedDataManager()
    : profitPerSec(Make(Installed().profit)), pickAxeProfitPerSec(Make(Installed().pickAxeProfit)) {}

// Defined here because deleting the estimates needs the full IIncomeEstimate type, which the
// header only declares.
CachedDataManager::~CachedDataManager() = default;

void CachedDataManager::SetDirty() {
    if (profitPerSec) profitPerSec->SetDirty();
    if (pickAxeProfitPerSec) pickAxeProfitPerSec->SetDirty();
}

Tessary::BigNum CachedDataManager::GetProfitPerSec() { return ValueOf(profitPerSec.get()); }
Tessary::BigNum CachedDataManager::GetPickAxeProfitPerSec() { return ValueOf(pickAxeProfitPerSec.get()); }
