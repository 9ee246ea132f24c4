/*
 * Computes a placed manager's stats, with its attack based on the dismantle attack of its factory.
 * Reading that value recomputes the factory's set first if it is dirty. The result is then cached,
 * so a later change in the factory shows up here only after this set is marked dirty as well.
 */
#include "world/StatManager.h"

#include "world/Burning.h"
#include "world/IFactoryStatHandler.h"
#include "rules/StatCalcManager.h"

using Tessary::BigNum;

void StatManager::NewStats() {
    _stats = DicStat(9);
    for (const STAT id : {STAT::M_Atk, STAT::M_AtkSpd, STAT::M_Crit, STAT::M_SaleCapacity, STAT::M_UpgradePower,
                          STAT::M_CritDmg, STAT::M_PachinkoPickAxeProfit, STAT::M_PachinkoCubeProfit,
                          STAT::M_PachinkoDrillProfit}) {
        _stats.Set(id, BigNum());
    }
}

void StatManager::CalcStats() {
    const std::string& key = _manager.key();
    const int lv = _manager.lv();
    const bool burning = _manager.IsBurning();
    // Outside burning both rates are 1 and leave the values unchanged.
    const BigNum atkRate(burning ? Burning::GetAtkRate() : 1.0f);
    const BigNum spdRate(burning ? Burning::GetAtkSpdRate() : 1.0f);

    IFactoryStatHandler& factory = _manager.factory();
    Stat* factoryStat = factory.stat();
    // A factory without a stat set contributes a default BigNum.
    const BigNum dismantleAtk = factoryStat != nullptr ? factoryStat->Get(STAT::F_DismantleATK) : BigNum();
    const std::string& facKey = factory.key();

    _stats[STAT::M_Atk] = StatCalcManager::GetManagerAtk(key, lv, dismantleAtk) * atkRate;
    _stats[STAT::M_AtkSpd] = StatCalcManager::GetManagerAtkSpd(key, lv, facKey) * spdRate;
    _stats[STAT::M_Crit] = BigNum(StatCalcManager::GetManagerCrit(key, lv, facKey));
    // Takes the stored attack, burning rate included: a base of 100 at a rate of 2 passes 200.
    // M_Atk must therefore be assigned first.
    _stats[STAT::M_CritDmg] = StatCalcManager::GetManagerCritDmg(key, lv, facKey, _stats[STAT::M_Atk]);
    for (const STAT id : {STAT::M_SaleCapacity, STAT::M_UpgradePower, STAT::M_PachinkoPickAxeProfit,
                          STAT::M_PachinkoCubeProfit, STAT::M_PachinkoDrillProfit}) {
        // Burning does not scale these.
        _stats[id] = StatCalcManager::GetManagerMainStat(key, lv, id);
    }
}
