/*
 * Computes the stats of managers placed in the gold rush. What depends on the table row alone is
 * passed on to StatCalcManager, so both places share one growth formula. The skill parts go
 * through StatCalcRushManagerSkill, which finds the group itself, so no factory key is needed.
 * Research is read straight from StatResearch without a look at the manager's world.
 */
#include "rules/StatCalcRushManager.h"

#include "tables/Define.h"
#include "tables/Managers.h"
#include "tables/TableManagersData.h"
#include "rules/StatCalcManager.h"
#include "rules/StatCalcRushManagerSkill.h"
#include "rules/StatResearch.h"

using Tessary::BigNum;

namespace {
const std::string RUSH_CRITICAL_DMGRATE = "RUSH_CRITICAL_DMGRATE";
}  // namespace

BigNum StatCalcRushManager::CalcManagerMainStat(const std::string& key, int level) {
    return StatCalcManager::CalcManagerMainStat(key, level);
}
BigNum StatCalcRushManager::CalcManagerSubStat(const std::string& key) {
    return StatCalcManager::CalcManagerSubStat(key);
}
BigNum StatCalcRushManager::CalcManagerThirdStat(const std::string& key) {
    return StatCalcManager::CalcManagerThirdStat(key);
}
BigNum StatCalcRushManager::GetManagerMainStat(const std::string& key, int level, STAT stat) {
    return StatCalcManager::GetManagerMainStat(key, level, stat);
}

// Not passed on like its neighbours, because StatCalcManager::GetManagerBaseCrit would add
// research for a main-world manager.
float StatCalcRushManager::GetManagerBaseCrit(const std::string& key) {
    const auto* row = Tables::Managers::Get(key);
    return row != nullptr ? static_cast<float>(row->statSubDefault()) : 0.0f;
}

float StatCalcRushManager::GetManagerBaseAtkSpd(const std::string& key) {
    return StatCalcManager::GetManagerBaseAtkSpd(key);
}

BigNum StatCalcRushManager::GetRushManagerAtk(const std::string& key, int level, const BigNum& rushAtk) {
    BigNum atk = rushAtk;
    // Truncation comes before the skill factor, as in GetManagerAtk, so both round at the same
    // point.
    return atk.Truncate() * BigNum(StatCalcRushManagerSkill::GetOwnFactor(key, level, STAT::MS_Atk));
}

float StatCalcRushManager::GetRushManagerCrit(const std::string& key, int level) {
    const auto* row = Tables::Managers::Get(key);
    if (row == nullptr) return 0.0f;
    const BigNum own(StatCalcRushManagerSkill::GetOwnFactor(key, level, STAT::MS_Crit, true));
    const BigNum group(StatCalcRushManagerSkill::GetGroupFactor(STAT::MS_Crit, true));
    const BigNum research(StatResearch::In()->GetStat(STAT::R_Crit));
    // The sum is made of fractions and scaled once: 0.10 + 0.05 + 0.05 + 0 gives 20.
    return static_cast<float>((BigNum(row->statSubDefault()) + own + group + research) * BigNum(100));
}

// There is no row check: a key without a row finds no skills for its own factor, while group and
// research still apply.
BigNum StatCalcRushManager::GetRushManagerCritDmg(const std::string& key, int level, const BigNum& baseAtk) {
    const float own = StatCalcRushManagerSkill::GetOwnFactor(key, level, STAT::MS_CritDmg);
    const float group = StatCalcRushManagerSkill::GetGroupFactor(STAT::MS_CritDmg);
    return baseAtk * BigNum(Tables::Define::GetNumber(RUSH_CRITICAL_DMGRATE)) * BigNum(own) * BigNum(group) *
           BigNum(StatResearch::In()->GetStat(STAT::R_CritDmg));
}

BigNum StatCalcRushManager::GetRushManagerAtkSpd(const std::string& key, int level) {
    const auto* row = Tables::Managers::Get(key);
    if (row == nullptr) return BigNum();
    const float own = StatCalcRushManagerSkill::GetOwnFactor(key, level, STAT::MS_AtkSpd);
    const float group = StatCalcRushManagerSkill::GetGroupFactor(STAT::MS_AtkSpd);
    const float research = StatResearch::In()->GetStat(STAT::R_AtkSpd);
    // A larger factor means a shorter time: 3 seconds with factors 1.5, 1 and 1 become 2.
    return BigNum(static_cast<float>(row->statThirdDefault())) / (BigNum(own) * BigNum(group) * BigNum(research));
}
