#pragma once

#include <string>
#include <utility>
#include <vector>

#include "kinds/STAT.h"
#include "kinds/SkillTarget.h"
#include "kinds/WorldType.h"

namespace Tessary::Table {
class TableFactoryData;
}

// Gathers the unlocked skill values of managers that apply to a target mask and combines them by the stat's kind.
// Every call reuses the two scratch lists, so a result is read before the next call.
struct StatCalcManagerSkill {
    // Manager key to level, in placement order.
    using ManLvs = std::vector<std::pair<std::string, int>>;

    // The managers placed on the factory (the player's record), matched against the factory's own mask.
    static float GetFacMSValue(const std::string& facKey, STAT stat);
    static float GetFacMSValue(const std::string& facKey, SkillTarget target, STAT stat);
    static float GetManMSValue(const std::string& manKey, int lv, SkillTarget target, STAT stat);

    // std::out_of_range naming "wType" for a world outside the four.
    static STAT SkillPachinkoProfit(WorldType wType);
    static STAT SkillPachinkoDelay(WorldType wType);
    // std::out_of_range for a factory or tool kind outside the mask table; Self for a key without a row.
    static SkillTarget GetSkillTargetFromFactroy(const std::string& facKey);
    static SkillTarget GetSkillTargetFromFactroy(const Tessary::Table::TableFactoryData& row);

    // The placed managers with their levels; none for a factory without a player record.
    static const ManLvs& GetManLvs(const std::string& facKey);
    static const std::vector<float>& ExtractValues(const ManLvs& manLvs, SkillTarget target, STAT stat);
    static const std::vector<float>& ExtractValues(const std::string& manKey, int lv, SkillTarget target, STAT stat);
    // By the stat row's kind; without a row (logged) the neutral value: 0 where the value is added, else 1.
    static float CalcValues(const std::vector<float>& values, STAT stat, bool added = false);
    static float DecMul(const std::vector<float>& values);
    static float IncMul(const std::vector<float>& values);
    static float Sum(const std::vector<float>& values);
    static float Mul(const std::vector<float>& values);

    // One manager's own skills (mask Self), combined.
    static float GetOwnFactor(const std::string& manKey, int lv, STAT stat, bool added = false);
    // Every listed manager's skills aimed at all dismantle managers, combined.
    static float GetGroupFactor(const ManLvs& manLvs, STAT stat, bool added = false);

    // The shared steps, on the scratch list a caller owns (the gold rush keeps its own).
    static void AppendValues(std::vector<float>& into, const std::string& manKey, int lv, SkillTarget target,
                             STAT stat);
    static void FillManLvs(ManLvs& into, const std::string& facKey);

private:
    static std::vector<float> _values;
    static ManLvs _manLvs;
};
