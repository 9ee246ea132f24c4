/*
 * Computes a factory's stats from its table row, level, managers, booster, research, package and
 * pets. CalcStats stores the managers' modifiers (FM_) first and then builds the factory's totals
 * (F_) from them, so the order of the assignments matters. The profit ratio and the research
 * factors read here apply only in the main world; elsewhere they stay neutral. Results go straight
 * into _stats, since reading through stats() would start the calculation again.
 */
#include "world/StatFactory.h"

#include "tables/Factory.h"
#include "tables/ProfitLv.h"
#include "tables/TableFactoryData.h"
#include "userdata/RewardEtc.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/UserInfo.h"
#include "rules/StatCalcFactory.h"
#include "rules/StatCalcManagerSkill.h"
#include "rules/StatCalcPet.h"
#include "rules/StatResearch.h"

using Tessary::BigNum;

void StatFactory::NewStats() {
    // Starts a fresh set; these entries are what readers get if the table row is missing at the
    // first calculation.
    _stats = DicStat(39);
    for (const STAT id :
         {STAT::F_UpgradePower, STAT::F_SaleCapacity, STAT::F_ProduceDelay, STAT::F_SaleDelay, STAT::F_UpgradeDelay,
          STAT::F_TouchATK, STAT::F_DismantleATK, STAT::F_LvUpCost, STAT::F_PachinkoAssetProfit,
          STAT::F_PachinkoAssetDelay, STAT::F_BigDealRate, STAT::F_BigDealProfit, STAT::FM_UpgradePower,
          STAT::FM_SaleCapacity, STAT::FM_ProduceDelay, STAT::FM_SaleDelay, STAT::FM_UpgradeDelay,
          STAT::FM_DismantleATK, STAT::FM_LvUpCost, STAT::FM_PachinkoAssetDelay, STAT::FM_PachinkoAssetProfit,
          STAT::FM_DubbleDrop, STAT::FM_GreatDrop, STAT::FM_TripleDrop, STAT::FM_BigDrop, STAT::P_Atk,
          STAT::P_UpgradePower, STAT::P_SaleCapacity}) {
        _stats.Set(id, BigNum());
    }
}

void StatFactory::CalcStats() {
    const std::string& facKey = _factory.key();
    const auto* row = Tables::Factory::Get(facKey);
    if (row == nullptr) return;  // logged by the table; the values stay as they were
    const int lv = _factory.lv();
    const int evLv = _factory.evLv();
    const WorldType w = _factory.worldType();
    const auto& managers = _factory.managerKeys();
    // The table row's world only selects the pachinko delay skill; the booster, research, pets and
    // package go by the world the factory reports.
    const WorldType rowWorld = row->worldType();

    const BigNum b = StatCalcFactory::GetBoosterFactor(w);

    _stats[STAT::FM_DismantleATK] = StatCalcFactory::GetManagersDismantleAtk(facKey, managers);
    _stats[STAT::FM_UpgradePower] = StatCalcFactory::GetManagersUpgradePower(facKey, managers);
    _stats[STAT::FM_SaleCapacity] = StatCalcFactory::GetManagersSaleCapacity(facKey, managers);
    _stats[STAT::FM_LvUpCost] = StatCalcFactory::GetManagersLvUpCost(facKey);
    // Managers do not alter the production delay: F_ProduceDelay below is the table's delay for
    // the level alone.
    _stats[STAT::FM_ProduceDelay] = BigNum();
    _stats[STAT::FM_SaleDelay] = StatCalcFactory::GetManagersSaleDelay(facKey);
    _stats[STAT::FM_UpgradeDelay] = StatCalcFactory::GetManagersUpgradeDelay(facKey);
    _stats[STAT::FM_PachinkoAssetProfit] = StatCalcFactory::GetManagersPachinkoProfit(facKey, managers);
    _stats[STAT::FM_PachinkoAssetDelay] =
        BigNum(StatCalcManagerSkill::GetFacMSValue(facKey, StatCalcManagerSkill::SkillPachinkoDelay(rowWorld)));
    // Rate and profit are kept in locals until the research parts are known, then combined at the
    // end.
    const BigNum br = StatCalcFactory::GetManagersBigDealRate(facKey);
    const BigNum bp = StatCalcFactory::GetManagersBigDealProfit(facKey);
    _stats[STAT::FM_DubbleDrop] = StatCalcFactory::GetManagersDubbleDrop(facKey);
    _stats[STAT::FM_GreatDrop] = StatCalcFactory::GetManagersGreatDrop(facKey);
    _stats[STAT::FM_TripleDrop] = StatCalcFactory::GetManagersTripleDrop(facKey);
    _stats[STAT::FM_BigDrop] = StatCalcFactory::GetManagersBigDrop(facKey);

    const BigNum p = StatCalcFactory::GetFactoryPower(facKey, lv, evLv);
    const float pd = StatCalcFactory::GetProduceDelay(facKey, lv);
    const float d = StatCalcFactory::CalcDelay(*row, lv);

    // Multipliers start at 1 so that they change nothing outside the main world. rBR is added
    // rather than multiplied, so it does not start at 1.
    BigNum r(1), rA(1), rU(1), rS(1), rBP(1), rBR;
    UserData::UserDataCore* data = User::data();
    if (w == WorldType::Main) {
        // The research instance must exist before a main-world factory is computed.
        auto& research = *StatResearch::In();
        // Without user data the ratio is taken for profit level 1.
        r = Tables::ProfitLv::GetProfitRatio(data != nullptr ? data->userInfo()->profitLv : 1);
        rA = BigNum(research.GetStat(STAT::R_FactoryATK));
        rU = BigNum(research.GetStat(STAT::R_UpgradePower));
        rS = BigNum(research.GetStat(STAT::R_SaleCapacity));
        rBP = BigNum(research.GetStat(STAT::R_BigDealProfit));
        rBR = BigNum(research.GetStat(STAT::R_BigDealRate));
    }
    const BigNum pA = StatCalcPet::GetDismantleATkPetStat(w);
    const BigNum pU = StatCalcPet::GetUpgradePowerPetStat(w);
    const BigNum pS = StatCalcPet::GetSaleCapacityPetStat(w);
    // Without user data the package factor is 1.
    const BigNum k(static_cast<float>(data != nullptr ? data->rewardEtc()->GetPackageFactoryValue(w) : 1));

    // All factors multiply. With p 100, r 2, managers 1.5, research 1.2, booster 2 and the rest 1,
    // the attack is 100 * 2 * 1.5 * 1.2 * 2 = 720. The next two follow the same pattern, each with
    // its own manager, research and pet factor.
    _stats[STAT::F_DismantleATK] = p * r * _stats[STAT::FM_DismantleATK] * rA * b * k * pA;
    _stats[STAT::F_UpgradePower] = p * r * _stats[STAT::FM_UpgradePower] * b * rU * k * pU;
    _stats[STAT::F_SaleCapacity] = p * r * _stats[STAT::FM_SaleCapacity] * rS * b * k * pS;
    _stats[STAT::F_ProduceDelay] = BigNum(pd);
    // Sale, upgrade and pachinko delays share one base delay, each scaled by its own modifier: a
    // base of 4 with a modifier of 0.5 gives 2.
    _stats[STAT::F_SaleDelay] = BigNum(d) * _stats[STAT::FM_SaleDelay];
    // Only the factory's power and the managers count here, without the profit ratio, booster,
    // research, package or pets.
    _stats[STAT::F_PachinkoAssetProfit] = p * _stats[STAT::FM_PachinkoAssetProfit];
    _stats[STAT::F_PachinkoAssetDelay] = BigNum(d) * _stats[STAT::FM_PachinkoAssetDelay];
    _stats[STAT::F_UpgradeDelay] = BigNum(d) * _stats[STAT::FM_UpgradeDelay];
    // Derived from the finished dismantle attack, so it must stay after that assignment.
    _stats[STAT::F_TouchATK] = StatCalcFactory::GetTouchATK(_stats[STAT::F_DismantleATK]);
    // The rate is a sum and the profit a product: 0.05 and 0.02 give a rate of 0.07, while 3 and
    // 1.5 give a profit of 4.5.
    _stats[STAT::F_BigDealRate] = br + rBR;
    _stats[STAT::F_BigDealProfit] = bp * rBP;
}
