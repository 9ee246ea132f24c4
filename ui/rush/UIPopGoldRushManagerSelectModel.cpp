/*
 * Reads the gold rush's attack from the world's rush building afresh on each call and keeps no
 * copy; a missing link on the way gives zero.
 */
#include "ui/rush/UIPopGoldRushManagerSelectModel.h"

#include "kinds/STAT.h"
#include "world/Rush.h"
#include "world/Stat.h"
#include "world/UnitManager.h"

Tessary::BigNum UIPopGoldRushManagerSelectModel::rushDmg() const {
    if (!UnitManager::HasInstance()) return Tessary::BigNum();
    const Rush* rush = UnitManager::In()->rush().get();
    const RushModel* model = rush != nullptr ? rush->GetModel() : nullptr;
    Stat* stat = model != nullptr ? model->stat() : nullptr;
    return stat != nullptr ? stat->Get(STAT::F_DismantleATK) : Tessary::BigNum();
}
