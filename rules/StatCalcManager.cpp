/*
 * Works out a manager's combat numbers by starting from the defaults in its table row and layering
 * skills and research on top. The attack, crit, crit damage and attack speed getters ask
 * StatCalcManagerSkill for the manager's own factor and, except for attack, for the factor of the
 * managers placed on the same factory. Research joins through ResearchOr. No state is kept here,
 * but the skill lookups fill shared static lists, so these getters belong on one thread.
 */
#include "rules/StatCalcManager.h"

#include <stdexcept>

#include "tables/Define.h"
#include "tables/Factory.h"
#include "tables/Managers.h"
#include "tables/TableFactoryData.h"
#include "tables/TableManagersData.h"
#include "kinds/FactoryType.h"
#include "rules/StatCalcManagerSkill.h"
#include "rules/StatResearch.h"

using Tessary::BigNum;

namespace {

const std::string CRITICAL_DMGRATE = "CRITICAL_DMGRATE";

// A null row counts as not main, which lets GetManagerCritDmg pass its row on without a check.
bool IsMainManager(const Tessary::Table::TableManagersData* row) {
    return row != nullptr && row->worldType() == WorldType::Main;
}

// The caller passes the neutral value of its formula as other: 0 where research is added, 1 where
// it multiplies.
float ResearchOr(const Tessary::Table::TableManagersData* row, STAT stat, float other) {
    return IsMainManager(row) ? StatResearch::In()->GetStat(stat) : other;
}

}  // namespace

// With a default of 10 and an increase of 2, level 3 gives 10 x 2^2 = 40; level 1 gives the plain
// default.
BigNum StatCalcManager::CalcManagerMainStat(const std::string& key, int level) {
    const auto* row = Tables::Managers::Get(key);
    if (row == nullptr) return BigNum(1);
    return BigNum(row->statMainDefault()) * BigNum::Pow(row->statMainInc(), static_cast<double>(level - 1));
}

BigNum StatCalcManager::CalcManagerSubStat(const std::string& key) {
    const auto* row = Tables::Managers::Get(key);
    return row != nullptr ? BigNum(row->statSubDefault()) : BigNum();
}

BigNum StatCalcManager::CalcManagerThirdStat(const std::string& key) {
    const auto* row = Tables::Managers::Get(key);
    return row != nullptr ? BigNum(row->statThirdDefault()) : BigNum();
}

BigNum StatCalcManager::GetManagerMainStat(const std::string& key, int level, STAT stat) {
    const auto* row = Tables::Managers::Get(key);
    // The 1 for another stat kind lets a caller multiply managers together, as GetManagersRushAtk
    // does, without sorting them first.
    if (row == nullptr || row->statMain() != stat) return BigNum(1);
    return CalcManagerMainStat(key, level);
}

float StatCalcManager::GetManagerBaseCrit(const std::string& key) {
    const auto* row = Tables::Managers::Get(key);
    if (row == nullptr) return 0.0f;
    return static_cast<float>(row->statSubDefault()) + ResearchOr(row, STAT::R_Crit, 0.0f);
}

float StatCalcManager::GetManagerBaseAtkSpd(const std::string& key) {
    const auto* row = Tables::Managers::Get(key);
    return row != nullptr ? static_cast<float>(row->statThirdDefault()) : 0.0f;
}

STAT StatCalcManager::StatPachinkoProfit(WorldType wType) {
    switch (wType) {
        case WorldType::Main:
        case WorldType::GoldMine: return STAT::M_PachinkoPickAxeProfit;
        case WorldType::Galaxy: return STAT::M_PachinkoCubeProfit;
        case WorldType::DiamondMine: return STAT::M_PachinkoDrillProfit;
    }
    throw std::out_of_range("wType");
}

BigNum StatCalcManager::GetManagerAtk(const std::string& key, int level, const BigNum& dismantleAtk) {
    BigNum atk = dismantleAtk;
    // The factor applies to the truncated attack and the product is not truncated again, so
    // swapping the two steps can change the result.
    return atk.Truncate() * BigNum(StatCalcManagerSkill::GetOwnFactor(key, level, STAT::MS_Atk));
}

float StatCalcManager::GetManagerCrit(const std::string& key, int level, const std::string& facKey) {
    const auto* row = Tables::Managers::Get(key);
    if (row == nullptr) return 0.0f;
    const auto* facRow = Tables::Factory::Get(facKey);
    const BigNum base(row->statSubDefault());
    if (facRow == nullptr || facRow->factoryType() != FactoryType::Dismantle) return static_cast<float>(base);
    const BigNum own(StatCalcManagerSkill::GetOwnFactor(key, level, STAT::MS_Crit, true));
    const BigNum group(StatCalcManagerSkill::GetGroupFactor(StatCalcManagerSkill::GetManLvs(facKey), STAT::MS_Crit,
                                                            true));
    const BigNum research(ResearchOr(row, STAT::R_Crit, 0.0f));
    // Chances add up as fractions and become a percentage once at the end: 0.05 + 0.10 + 0 + 0.02
    // gives 17.
    return static_cast<float>((base + own + group + research) * BigNum(100));
}

BigNum StatCalcManager::GetManagerCritDmg(const std::string& key, int level, const std::string& facKey,
                                          const BigNum& baseAtk) {
    const auto* row = Tables::Managers::Get(key);
    // Own is already reduced to a float before the group lookup refills the same scratch list.
    const float own = StatCalcManagerSkill::GetOwnFactor(key, level, STAT::MS_CritDmg);
    const float group =
        StatCalcManagerSkill::GetGroupFactor(StatCalcManagerSkill::GetManLvs(facKey), STAT::MS_CritDmg);
    return baseAtk * BigNum(Tables::Define::GetNumber(CRITICAL_DMGRATE)) * BigNum(own) * BigNum(group) *
           BigNum(ResearchOr(row, STAT::R_CritDmg, 1.0f));
}

BigNum StatCalcManager::GetManagerAtkSpd(const std::string& key, int level, const std::string& facKey) {
    const auto* row = Tables::Managers::Get(key);
    if (row == nullptr) return BigNum();
    const float own = StatCalcManagerSkill::GetOwnFactor(key, level, STAT::MS_AtkSpd);
    const float group =
        StatCalcManagerSkill::GetGroupFactor(StatCalcManagerSkill::GetManLvs(facKey), STAT::MS_AtkSpd);
    const float research = ResearchOr(row, STAT::R_AtkSpd, 1.0f);
    // The factors divide because the row holds a time: 2 seconds with factors 1.25, 1 and 1 become
    // 1.6.
    return BigNum(static_cast<float>(row->statThirdDefault())) / (BigNum(own) * BigNum(group) * BigNum(research));
}
