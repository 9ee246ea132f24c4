/*
 * Computes a factory's output, delays and manager modifiers from its table row, its level and
 * evolution level, and the managers placed on it. The output totals start from GetFactoryPower and
 * multiply in a manager modifier and, except for pick-axe profit, the profit ratio. GetMainStat
 * then picks one total by the factory's stat kind and applies the booster where it counts. Nothing
 * is stored here: manager levels and booster time are read from the user data on each call.
 */
#include "rules/StatCalcFactory.h"

#include <cmath>
#include <stdexcept>

#include "Tessary/Util/EnumTraits.h"
#include "rules/Logic_Factory.h"
#include "tables/Define.h"
#include "tables/Factory.h"
#include "tables/FactoryEvolution.h"
#include "tables/ProfitLv.h"
#include "tables/TableFactoryData.h"
#include "userdata/ManagerInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"
#include "kinds/STAT.h"
#include "rules/StatCalcManager.h"
#include "rules/StatCalcManagerSkill.h"
#include "rules/StatResearch.h"

using Tessary::BigNum;

namespace {

// Define keys read by GetTouchATK: a flat part, and a rate applied to the factory's attack.
const std::string DISMANTLE_TOUCH_ATK = "DISMANTLE_TOUCH_ATK";
const std::string DISMANTLE_TOUCH_ATKRATE = "DISMANTLE_TOUCH_ATKRATE";

// Without user data a manager counts as level 1, so the formulas can still give a value.
int ManagerLv(const std::string& manKey) {
    UserData::UserDataCore* data = User::data();
    return data != nullptr ? data->manInfo()->GetLv(manKey) : 1;
}

// The product of the placed managers' main stats of one kind, times the factory's combined skill of that kind.
BigNum ManagersMainStat(const std::string& facKey, const StatCalcFactory::Managers& managers, STAT kind, STAT skill) {
    // Starting at 1 means an empty list leaves just the skill factor. Main stats of 2 and 3 with a
    // skill of 1.5 give 9. The managers argument affects the main stats only; the skill is looked
    // up by factory key, so a different list passed for a preview does not change it.
    BigNum product(1);
    for (const auto& key : managers) product *= StatCalcManager::GetManagerMainStat(key, ManagerLv(key), kind);
    return product * BigNum(StatCalcManagerSkill::GetFacMSValue(facKey, skill));
}

BigNum Skill(const std::string& facKey, STAT skill) {
    return BigNum(StatCalcManagerSkill::GetFacMSValue(facKey, skill));
}

// Shared by GetProduceDelay and the delay getters at the end of the file; a missing row reads as
// 0.
float OwnDelay(const std::string& facKey, int lv) {
    const auto* row = Tables::Factory::Get(facKey);
    return row != nullptr ? StatCalcFactory::CalcDelay(*row, lv) : 0.0f;
}

}  // namespace

BigNum StatCalcFactory::GetFactoryPower(const std::string& facKey, int facLv, int facEvLv) {
    const auto* row = Tables::Factory::Get(facKey);
    if (row == nullptr) return BigNum();
    return row->valueDefault() * BigNum::Pow(static_cast<double>(row->valueIncrease()), facLv - 1) *
           Tables::FactoryEvolution::GetTotalEvLvUpRate(row->evLvUpType(), facEvLv);
}

float StatCalcFactory::CalcDelay(const Tessary::Table::TableFactoryData& row, int lv) {
    // A default of exactly 0 means no delay, so it returns before the minimum below could raise
    // it.
    if (row.timeDefault() == 0.0f) return 0.0f;
    // Dividing by a growing power shortens the delay when timeDecrease is above 1. A default of 10
    // with a timeDecrease of 2 gives 10, 5 and 2.5 at levels 1 to 3, and a minimum of 4 lifts the
    // last one to 4.
    const float d = row.timeDefault() / std::pow(row.timeDecrease(), static_cast<float>(lv - 1));
    return row.timeMin() > d ? row.timeMin() : d;
}

float StatCalcFactory::GetProduceDelay(const std::string& facKey, int facLv) {
    const auto* row = Tables::Factory::Get(facKey);
    if (row == nullptr) return 0.0f;
    // The given factory serves only to find its world. The delay is then read from that world's
    // produce factory, and is 0 if there is none.
    const std::string* produceKey = Logic_Factory::GetFacKeyFromFacType(row->worldKey(), FactoryType::Produce);
    return produceKey != nullptr ? OwnDelay(*produceKey, facLv) : 0.0f;
}

// The M_ stat is read for each manager and the MS_ stat once for the factory, so the two must name
// the same effect. The next two modifiers follow the same pattern.
BigNum StatCalcFactory::GetManagersDismantleAtk(const std::string& facKey, const Managers& managers) {
    return ManagersMainStat(facKey, managers, STAT::M_Atk, STAT::MS_Atk);
}

BigNum StatCalcFactory::GetManagersUpgradePower(const std::string& facKey, const Managers& managers) {
    return ManagersMainStat(facKey, managers, STAT::M_UpgradePower, STAT::MS_UpgradePower);
}

BigNum StatCalcFactory::GetManagersSaleCapacity(const std::string& facKey, const Managers& managers) {
    return ManagersMainStat(facKey, managers, STAT::M_SaleCapacity, STAT::MS_SaleCapacity);
}

// The world type selects both stats, so the row is needed first. Without it the result is 1, which
// leaves a product unchanged.
BigNum StatCalcFactory::GetManagersPachinkoProfit(const std::string& facKey, const Managers& managers) {
    const auto* row = Tables::Factory::Get(facKey);
    if (row == nullptr) return BigNum(1);
    return ManagersMainStat(facKey, managers, StatCalcManager::StatPachinkoProfit(row->worldType()),
                            StatCalcManagerSkill::SkillPachinkoProfit(row->worldType()));
}

BigNum StatCalcFactory::GetManagersLvUpCost(const std::string& facKey) { return Skill(facKey, STAT::MS_LvUpCost); }

// Reads the same skill as the overload above, but derives the skill target from a row the caller
// already holds.
BigNum StatCalcFactory::GetManagersLvUpCost(const Tessary::Table::TableFactoryData& row, const std::string& facKey) {
    return BigNum(StatCalcManagerSkill::GetFacMSValue(facKey, StatCalcManagerSkill::GetSkillTargetFromFactroy(row),
                                                      STAT::MS_LvUpCost));
}
BigNum StatCalcFactory::GetManagersSaleDelay(const std::string& facKey) { return Skill(facKey, STAT::MS_SaleDelay); }
BigNum StatCalcFactory::GetManagersUpgradeDelay(const std::string& facKey) {
    return Skill(facKey, STAT::MS_UpgradeDelay);
}

// Does not use the Skill helper: the rate is added to, so it has to start from 0 where a
// multiplying modifier starts from 1. The values are extracted from the manager levels for the
// factory's skill target and combined with the extra flag set.
BigNum StatCalcFactory::GetManagersBigDealRate(const std::string& facKey) {
    const auto& values = StatCalcManagerSkill::ExtractValues(StatCalcManagerSkill::GetManLvs(facKey),
                                                             StatCalcManagerSkill::GetSkillTargetFromFactroy(facKey),
                                                             STAT::MS_BigDealRate);
    return BigNum(StatCalcManagerSkill::CalcValues(values, STAT::MS_BigDealRate, true));
}

BigNum StatCalcFactory::GetManagersBigDealProfit(const std::string& facKey) {
    return Skill(facKey, STAT::MS_BigDealProfit);
}

// The skill depends on the world type, so a missing row returns the neutral 1 before any skill is
// read.
BigNum StatCalcFactory::GetManagersPickAxeDelay(const std::string& facKey) {
    const auto* row = Tables::Factory::Get(facKey);
    if (row == nullptr) return BigNum(1);
    return Skill(facKey, StatCalcManagerSkill::SkillPachinkoDelay(row->worldType()));
}

// The four drop getters differ only in the skill they read: gold ball here, then rainbow ball, x3
// multi-ball and x5 multi-ball.
BigNum StatCalcFactory::GetManagersDubbleDrop(const std::string& facKey) {
    return Skill(facKey, STAT::MS_PachinkoGoldBall);
}
BigNum StatCalcFactory::GetManagersGreatDrop(const std::string& facKey) {
    return Skill(facKey, STAT::MS_PachinkoRainbowBall);
}
BigNum StatCalcFactory::GetManagersTripleDrop(const std::string& facKey) {
    return Skill(facKey, STAT::MS_PachinkoMultiBall_x3);
}
BigNum StatCalcFactory::GetManagersBigDrop(const std::string& facKey) {
    return Skill(facKey, STAT::MS_PachinkoMultiBall_x5);
}

// With Define values of 10 and 0.5, an attack of 200 gives 10 + 100 = 110. An attack of 0 still
// gives the flat 10.
BigNum StatCalcFactory::GetTouchATK(const BigNum& f_dismantleAtk) {
    return BigNum(Tables::Define::GetNumber(DISMANTLE_TOUCH_ATK)) +
           f_dismantleAtk * BigNum(Tables::Define::GetNumber(DISMANTLE_TOUCH_ATKRATE));
}

// A plain product: power 100, managers 3 and profit ratio 2 give 600. A missing factory row makes
// the power, and so the total, 0. The next two totals have the same form with their own manager
// modifier.
BigNum StatCalcFactory::GetTotalDismantleAtk(const std::string& facKey, int facLv, int facEvLv,
                                             const Managers& managers, int profitLv) {
    return GetFactoryPower(facKey, facLv, facEvLv) * GetManagersDismantleAtk(facKey, managers) *
           Tables::ProfitLv::GetProfitRatio(profitLv);
}

BigNum StatCalcFactory::GetUpgradePower(const std::string& facKey, int facLv, int facEvLv, const Managers& managers,
                                        int profitLv) {
    return GetFactoryPower(facKey, facLv, facEvLv) * Tables::ProfitLv::GetProfitRatio(profitLv) *
           GetManagersUpgradePower(facKey, managers);
}

BigNum StatCalcFactory::GetSaleCapacity(const std::string& facKey, int facLv, int facEvLv, const Managers& managers,
                                        int profitLv) {
    return GetFactoryPower(facKey, facLv, facEvLv) * Tables::ProfitLv::GetProfitRatio(profitLv) *
           GetManagersSaleCapacity(facKey, managers);
}

// Unlike the three totals above, this one has no profit ratio, which is why it takes no profitLv.
BigNum StatCalcFactory::GetPickAxeProfit(const std::string& facKey, int facLv, int facEvLv,
                                         const Managers& managers) {
    return GetFactoryPower(facKey, facLv, facEvLv) * GetManagersPachinkoProfit(facKey, managers);
}

// Returns 1 without user data or with no full second left, so callers can multiply by it without a
// check of their own.
BigNum StatCalcFactory::GetBoosterFactor(WorldType w) {
    UserData::UserDataCore* data = User::data();
    if (data == nullptr || data->world()->GetBoosterLeftSec(w) < 1) return BigNum(1);
    return BigNum(StatResearch::In()->GetBoosterProfit(w));
}

BigNum StatCalcFactory::GetMainStat(const std::string& facKey, int facLv, int facEvLv, const Managers& managers,
                                    int profitLv) {
    const auto* row = Tables::Factory::Get(facKey);
    if (row == nullptr) return BigNum();
    // Worked out before the kind is known, but multiplied into the first three kinds only.
    // Pick-axe profit leaves out both the booster and profitLv.
    const BigNum b = GetBoosterFactor(row->worldType());
    const STAT kind = Logic_Factory::GetMainStatKind(facKey);
    switch (kind) {
        case STAT::F_UpgradePower: return GetUpgradePower(facKey, facLv, facEvLv, managers, profitLv) * b;
        case STAT::F_SaleCapacity: return GetSaleCapacity(facKey, facLv, facEvLv, managers, profitLv) * b;
        case STAT::F_DismantleATK: return GetTotalDismantleAtk(facKey, facLv, facEvLv, managers, profitLv) * b;
        case STAT::F_PachinkoAssetProfit: return GetPickAxeProfit(facKey, facLv, facEvLv, managers);
        // A kind without a formula throws instead of showing 0, so a new main stat needs its own
        // case here.
        default: throw std::out_of_range("kind: " + Tessary::EnumToString(kind));
    }
}

BigNum StatCalcFactory::GetDismantleATK(const std::string& facKey, int facLv, int facEvLv) {
    return GetFactoryPower(facKey, facLv, facEvLv);
}
BigNum StatCalcFactory::GetPickAxeProduction(const std::string& facKey, int facLv, int facEvLv) {
    return GetFactoryPower(facKey, facLv, facEvLv);
}
// The argument count alone selects this overload: leaving out managers and profitLv gives the bare
// power, without manager modifiers or profit ratio.
BigNum StatCalcFactory::GetUpgradePower(const std::string& facKey, int facLv, int facEvLv) {
    return GetFactoryPower(facKey, facLv, facEvLv);
}
BigNum StatCalcFactory::GetSaleCapacity(const std::string& facKey, int facLv, int facEvLv) {
    return GetFactoryPower(facKey, facLv, facEvLv);
}
// All four delay getters read the row of the key they are given, so the result depends on the
// factory passed and not on which getter is called.
float StatCalcFactory::GetSaleDelay(const std::string& facKey, int facLv) { return OwnDelay(facKey, facLv); }
float StatCalcFactory::GetFactoryDelay(const std::string& facKey, int facLv) { return OwnDelay(facKey, facLv); }
float StatCalcFactory::GetUpgradeDelay(const std::string& facKey, int facLv) { return OwnDelay(facKey, facLv); }
float StatCalcFactory::GetPickAxeDelay(const std::string& facKey, int facLv) { return OwnDelay(facKey, facLv); }
