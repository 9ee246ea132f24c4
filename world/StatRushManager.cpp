/*
 * Computes a rush manager's attack, interval and crit values from its key and level, with the rush
 * building's dismantle attack as the base and burning rates on attack and interval.
 */
#include "world/StatRushManager.h"

#include "world/Burning.h"
#include "world/IRushStatHandler.h"
#include "rules/StatCalcRushManager.h"

using Tessary::BigNum;

void StatRushManager::NewStats() {
    _stats = DicStat(4);
    for (const STAT id : {STAT::M_Atk, STAT::M_AtkSpd, STAT::M_Crit, STAT::M_CritDmg}) _stats.Set(id, BigNum());
}

void StatRushManager::CalcStats() {
    const std::string& key = _manager.key();
    const int lv = _manager.lv();
    const bool burning = _manager.IsBurning();
    const BigNum atkRate(burning ? Burning::GetAtkRate() : 1.0f);
    const BigNum spdRate(burning ? Burning::GetAtkSpdRate() : 1.0f);
    Stat* rushStat = _manager.rush().stat();
    // Recomputes the building's set first if it is dirty; without a set the base is a default
    // BigNum.
    const BigNum rushAtk = rushStat != nullptr ? rushStat->Get(STAT::F_DismantleATK) : BigNum();

    _stats[STAT::M_Atk] = StatCalcRushManager::GetRushManagerAtk(key, lv, rushAtk) * atkRate;
    _stats[STAT::M_AtkSpd] = StatCalcRushManager::GetRushManagerAtkSpd(key, lv) * spdRate;
    _stats[STAT::M_Crit] = BigNum(StatCalcRushManager::GetRushManagerCrit(key, lv));
    // Uses the attack just stored, so burning carries over into crit damage.
    _stats[STAT::M_CritDmg] = StatCalcRushManager::GetRushManagerCritDmg(key, lv, _stats[STAT::M_Atk]);
}
