#pragma once

#include <string>
#include <vector>

#include "Tessary/BigNum/BigNum.h"
#include "kinds/WorldType.h"

namespace Tessary::Table {
class TableFactoryData;
}

// The factory formulas: base power by level and evolution, delays, the placed managers' modifiers and the
// main-stat preview of the factory screen. managers are the keys placed on the factory. A key without a row has
// been logged by the table; its power and delays then read 0 and its modifiers 1.
struct StatCalcFactory {
    using Managers = std::vector<std::string>;

    static Tessary::BigNum GetFactoryPower(const std::string& facKey, int facLv, int facEvLv);
    // The delay of the world's produce factory, at the level of the factory that asks.
    static float GetProduceDelay(const std::string& facKey, int facLv);
    // The delay on a row at a level: 0 when the row's default is 0, never below its minimum otherwise.
    static float CalcDelay(const Tessary::Table::TableFactoryData& row, int lv);

    static Tessary::BigNum GetManagersDismantleAtk(const std::string& facKey, const Managers& managers);
    static Tessary::BigNum GetManagersUpgradePower(const std::string& facKey, const Managers& managers);
    static Tessary::BigNum GetManagersSaleCapacity(const std::string& facKey, const Managers& managers);
    static Tessary::BigNum GetManagersPachinkoProfit(const std::string& facKey, const Managers& managers);
    static Tessary::BigNum GetManagersLvUpCost(const std::string& facKey);
    static Tessary::BigNum GetManagersLvUpCost(const Tessary::Table::TableFactoryData& row, const std::string& facKey);
    static Tessary::BigNum GetManagersSaleDelay(const std::string& facKey);
    static Tessary::BigNum GetManagersUpgradeDelay(const std::string& facKey);
    // A chance that is added to, so no skill gives 0.
    static Tessary::BigNum GetManagersBigDealRate(const std::string& facKey);
    static Tessary::BigNum GetManagersBigDealProfit(const std::string& facKey);
    static Tessary::BigNum GetManagersPickAxeDelay(const std::string& facKey);
    static Tessary::BigNum GetManagersDubbleDrop(const std::string& facKey);
    static Tessary::BigNum GetManagersGreatDrop(const std::string& facKey);
    static Tessary::BigNum GetManagersTripleDrop(const std::string& facKey);
    static Tessary::BigNum GetManagersBigDrop(const std::string& facKey);

    static Tessary::BigNum GetTouchATK(const Tessary::BigNum& f_dismantleAtk);

    static Tessary::BigNum GetTotalDismantleAtk(const std::string& facKey, int facLv, int facEvLv,
                                                const Managers& managers, int profitLv);
    static Tessary::BigNum GetUpgradePower(const std::string& facKey, int facLv, int facEvLv,
                                           const Managers& managers, int profitLv);
    static Tessary::BigNum GetSaleCapacity(const std::string& facKey, int facLv, int facEvLv,
                                           const Managers& managers, int profitLv);
    static Tessary::BigNum GetPickAxeProfit(const std::string& facKey, int facLv, int facEvLv,
                                            const Managers& managers);
    // The main stat after buying levels, with the booster but without research, package or pets.
    static Tessary::BigNum GetMainStat(const std::string& facKey, int facLv, int facEvLv, const Managers& managers,
                                       int profitLv);

    // The base power alone, and the delay on the factory's own row.
    static Tessary::BigNum GetDismantleATK(const std::string& facKey, int facLv, int facEvLv);
    static Tessary::BigNum GetPickAxeProduction(const std::string& facKey, int facLv, int facEvLv);
    static Tessary::BigNum GetUpgradePower(const std::string& facKey, int facLv, int facEvLv);
    static Tessary::BigNum GetSaleCapacity(const std::string& facKey, int facLv, int facEvLv);
    static float GetSaleDelay(const std::string& facKey, int facLv);
    static float GetFactoryDelay(const std::string& facKey, int facLv);
    static float GetUpgradeDelay(const std::string& facKey, int facLv);
    static float GetPickAxeDelay(const std::string& facKey, int facLv);

    // The booster factor of a world: 1 with less than a second left.
    static Tessary::BigNum GetBoosterFactor(WorldType wType);
};
