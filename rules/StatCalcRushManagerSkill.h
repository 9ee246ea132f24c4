#pragma once

#include <string>
#include <vector>

#include "kinds/STAT.h"
#include "kinds/SkillTarget.h"
#include "rules/StatCalcManagerSkill.h"

// The manager skill gathering of the gold rush: as on a factory, but the group is the rush's slot managers. Keeps
// scratch lists of its own.
struct StatCalcRushManagerSkill {
    using ManLvs = StatCalcManagerSkill::ManLvs;

    // The rush slots' managers with their levels; empty slots add nothing.
    static const ManLvs& GetGoldRushManLvs();
    static const std::vector<float>& ExtractValues(const ManLvs& manLvs, SkillTarget target, STAT stat);
    static const std::vector<float>& ExtractValues(const std::string& manKey, int lv, SkillTarget target, STAT stat);
    static float CalcValues(const std::vector<float>& values, STAT stat, bool added = false) {
        return StatCalcManagerSkill::CalcValues(values, stat, added);
    }
    static float DecMul(const std::vector<float>& values) { return StatCalcManagerSkill::DecMul(values); }
    static float IncMul(const std::vector<float>& values) { return StatCalcManagerSkill::IncMul(values); }
    static float Sum(const std::vector<float>& values) { return StatCalcManagerSkill::Sum(values); }
    static float Mul(const std::vector<float>& values) { return StatCalcManagerSkill::Mul(values); }
    static float GetManMSValue(const std::string& manKey, int lv, SkillTarget target, STAT stat);
    static float GetGoldRushMSValue(STAT stat);
    static float GetGoldRushMSValue(SkillTarget target, STAT stat);
    // The dismantle mask.
    static SkillTarget GetGoldRushSkillTarget() {
        return SkillTarget::Dismantle | SkillTarget::Self | SkillTarget::AllDismantleManagers;
    }

    static float GetOwnFactor(const std::string& manKey, int lv, STAT stat, bool added = false);
    static float GetGroupFactor(STAT stat, bool added = false);

private:
    static std::vector<float> _values;
    static ManLvs _manLvs;
};
