/*
 * Looks up the live junk and manager units afresh on each call and keeps nothing between calls.
 * Whatever is absent on the way, from the registry down to a table row or stat, comes back as
 * nullopt rather than 0, so the caller decides what a gap counts as.
 */
#include "world/RegistryProfitUnits.h"

#include "tables/TableJunkData.h"
#include "world/Junk.h"
#include "world/JunkModel.h"
#include "world/Manager.h"
#include "world/ManagerModel.h"
#include "world/Stat.h"
#include "world/UnitManager.h"

namespace {

const JunkModel* CurrentJunk() {
    const UnitManager* registry = UnitManager::HasInstance() ? UnitManager::In() : nullptr;
    const Junk* junk = registry != nullptr ? registry->junk() : nullptr;
    return junk != nullptr ? junk->Model() : nullptr;
}

}  // namespace

std::optional<int> RegistryProfitUnits::GetScrapCollectCount() const {
    const JunkModel* junk = CurrentJunk();
    const auto* row = junk != nullptr ? junk->tblData() : nullptr;
    if (row == nullptr) return std::nullopt;
    // Total scrap from one junk, hits plus the final drop: 5 hits of 3 scrap and 10 on death make
    // 25.
    return row->scrapDropTotalHit() * row->scrapDropPerHit() + row->scrapDropPerDeath();
}

std::optional<Tessary::BigNum> RegistryProfitUnits::GetJunkMaxHp() const {
    const JunkModel* junk = CurrentJunk();
    Stat* stat = junk != nullptr ? junk->stat() : nullptr;
    if (stat == nullptr) return std::nullopt;
    return stat->Get(STAT::MaxHp);
}

std::optional<IProfitUnits::Attack> RegistryProfitUnits::GetManagerAttack(const std::string& managerKey) const {
    const UnitManager* registry = UnitManager::HasInstance() ? UnitManager::In() : nullptr;
    if (registry == nullptr) return std::nullopt;
    for (const auto& ref : registry->managers()) {
        const Manager* manager = ref.get();
        const ManagerModel* model = manager != nullptr ? manager->Model() : nullptr;
        // Empty references and units without a model are passed over, and the first manager with
        // the key wins.
        if (model == nullptr || model->key() != managerKey) continue;
        return Attack{model->GetStat(STAT::M_Atk), model->GetStat(STAT::M_Crit), model->GetStat(STAT::M_AtkSpd)};
    }
    return std::nullopt;
}
