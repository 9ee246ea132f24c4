#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "Tessary/BigNum/BigNum.h"
#include "core/SingletonPure.h"
#include "kinds/FactoryType.h"
#include "kinds/STAT.h"
#include "kinds/StatCalcType.h"
#include "kinds/WorldType.h"

// The player's research levels as one factor per global research stat, cached until a research completes. The
// per-factory researches (level-up cost, burning chance and time) are looked up on every call.
class StatResearch : public SingletonPure<StatResearch> {
public:
    // Binds every global stat to its research row and computes the values.
    void Init();
    void SetDirty() { isDirty = true; }
    // The cached value, recomputed first when stale; std::out_of_range for a stat that is not global.
    float GetStat(STAT stat);
    float GetValue(STAT stat);

    // The current effect of one research, converted by the row's kind; 0 for a key without a row.
    float _GetValue(const std::string& researchKey) const;
    // The first research in table order of that stat aimed at the factory's kind; null when none. The key is the
    // research table's own, found once per stat and kind (the table does not change while the game runs).
    const std::string* _GetResearchKey(const std::string& facKey, STAT stat) const;
    const std::string* _GetResearchKey(FactoryType type, STAT stat) const;
    const std::string* _GetResearchKey(STAT stat) const;

    // 1 without a research.
    float GetReduceLvUpCost(const std::string& facKey) const;
    // 0 outside the main world or without a research.
    float GetBurningRate(const std::string& facKey, WorldType wType) const;
    float GetBurningTime(const std::string& facKey, WorldType wType) const;
    float GetDismantleBurningRate() const;
    float GetDismantleBurningTime() const;
    float GetBoosterProfit(WorldType wType);
    int GetBoosterMaxTime(WorldType wType);
    int GetBoosterChargeTime(WorldType wType);
    Tessary::BigNum GetStaffSlotCost(const std::string& facKey, int slotIndex, WorldType wType);

    static float CalcValues(const std::string& researchKey, float effect);
    static float Convert(StatCalcType type, float effect);
    static float IncMul(float effect) { return effect > 1.0f ? effect : 1.0f + effect; }
    static float DecMul(float effect) { return 1.0f - effect; }

    // The global stats, each with one research row.
    static constexpr STAT GLOBAL_STATS[] = {
        STAT::R_FactoryATK,         STAT::R_UpgradePower,          STAT::R_SaleCapacity,
        STAT::R_BigDealRate,        STAT::R_BigDealProfit,         STAT::R_Crit,
        STAT::R_CritDmg,            STAT::R_AtkSpd,                STAT::R_ReduceJunkHp,
        STAT::R_ReduceSlotCost_Staff_2, STAT::R_ReduceSlotCost_Staff_3, STAT::R_ReduceResearchDelay,
        STAT::R_ReduceResearchCost, STAT::R_ResearhPointProfit,    STAT::R_ResearhPointStorageUp,
        STAT::R_BoosterEffectUp,    STAT::R_BoosterMaxTimeUp,      STAT::R_QuestRewardIncreaseGem,
        STAT::R_QuestRewardIncreaseHammer};
    static bool IsPerFactory(STAT stat) {
        return stat == STAT::R_LvUpCost || stat == STAT::R_Burning_Rate || stat == STAT::R_Burning_IncTime;
    }

    void _NewStats();

private:
    void _BindKeys();
    void _BindStats();
    void _CalcStats();
    void Refresh() {
        if (isDirty) _CalcStats();
    }

    std::map<STAT, std::string> _researchs;
    mutable std::map<std::pair<STAT, int>, const std::string*> _factoryResearchs;
    std::map<STAT, float> _stats;
    bool isDirty = false;
    bool _bound = false;
};
