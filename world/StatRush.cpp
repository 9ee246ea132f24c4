/*
 * Computes the gold rush building's attack in a chain: the managers' factor, then the dismantle
 * attack that multiplies it in, then the tap attack taken from that.
 */
#include "world/StatRush.h"

#include "rules/StatCalcPet.h"
#include "rules/StatCalcRush.h"
#include "rules/StatResearch.h"

using Tessary::BigNum;

void StatRush::NewStats() {
    _stats = DicStat(3);
    _stats.Set(STAT::F_TouchATK, BigNum());
    _stats.Set(STAT::F_DismantleATK, BigNum());
    _stats.Set(STAT::FM_DismantleATK, BigNum());
}

void StatRush::CalcStats() {
    // Stored first because the next product reads it: a base of 50 with managers 2, research 1.5
    // and pets 1 gives 150.
    _stats[STAT::FM_DismantleATK] = StatCalcRush::GetManagersRushAtk(_rush.managerKeys());
    // Research counts in every world here; no skill enters the building's attack.
    _stats[STAT::F_DismantleATK] = StatCalcRush::GetRushATK() * _stats[STAT::FM_DismantleATK] *
                                   BigNum(StatResearch::In()->GetStat(STAT::R_FactoryATK)) *
                                   StatCalcPet::GetDismantleATkPetStat(_rush.worldType());
    // Needs the finished dismantle attack.
    _stats[STAT::F_TouchATK] = StatCalcRush::GetTouchATK(_stats[STAT::F_DismantleATK]);
}
