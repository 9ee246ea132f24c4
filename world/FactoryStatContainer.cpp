/*
 * Copies a fixed choice of modifiers out of a factory's live stat set, so values taken before a
 * change can be compared with those after it.
 */
#include "world/FactoryStatContainer.h"

#include "world/IFactoryStatHandler.h"
#include "world/Stat.h"

FactoryStatContainer& FactoryStatContainer::Contain(IFactoryStatHandler& factory) {
    // Starting empty keeps values of an earlier factory from surviving when this one has no set.
    _stats = DicStat();
    if (Stat* set = factory.stat()) {
        DicStat& stats = set->stats();
        for (const STAT id : {STAT::FM_DismantleATK, STAT::FM_UpgradePower, STAT::FM_SaleCapacity,
                              STAT::FM_ProduceDelay, STAT::FM_SaleDelay, STAT::FM_UpgradeDelay, STAT::FM_LvUpCost,
                              STAT::FM_PachinkoAssetDelay, STAT::FM_PachinkoAssetProfit}) {
            _stats.Set(id, stats.Get(id));
        }
    }
    _stats.Set(STAT::F_Auto, Tessary::BigNum(factory.IsAuto() ? 1 : 0));
    return *this;
}
