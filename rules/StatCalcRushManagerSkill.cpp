/*
 * Collects and folds manager skills for the gold rush, taking the group from the rush slots in the
 * player's data. Selection and folding are borrowed from StatCalcManagerSkill, so a skill counts
 * by the same rules in both places. Only the lists are separate, which keeps a rush lookup from
 * overwriting a list that a factory lookup has handed out by reference.
 */
#include "rules/StatCalcRushManagerSkill.h"

#include "userdata/Data.h"
#include "userdata/ManagerInfo.h"
#include "userdata/RushInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

std::vector<float> StatCalcRushManagerSkill::_values;
StatCalcRushManagerSkill::ManLvs StatCalcRushManagerSkill::_manLvs;

const StatCalcRushManagerSkill::ManLvs& StatCalcRushManagerSkill::GetGoldRushManLvs() {
    // Cleared ahead of the data check, so that missing user data gives an empty group and not the
    // previous one.
    _manLvs.clear();
    UserData::UserDataCore* data = User::data();
    if (data == nullptr) return _manLvs;
    const auto manInfo = data->manInfo();
    for (const auto& [slot, manKey] : data->rushInfo()->GetData(RushType::GoldRush).slots) {
        // A slot can hold no key or an empty one; both are skipped before the level lookup.
        if (manKey && !manKey->empty()) _manLvs.emplace_back(*manKey, manInfo->GetLv(*manKey));
    }
    return _manLvs;
}

const std::vector<float>& StatCalcRushManagerSkill::ExtractValues(const ManLvs& manLvs, SkillTarget target,
                                                                  STAT stat) {
    _values.clear();
    for (const auto& [manKey, lv] : manLvs) StatCalcManagerSkill::AppendValues(_values, manKey, lv, target, stat);
    return _values;
}

const std::vector<float>& StatCalcRushManagerSkill::ExtractValues(const std::string& manKey, int lv,
                                                                  SkillTarget target, STAT stat) {
    _values.clear();
    StatCalcManagerSkill::AppendValues(_values, manKey, lv, target, stat);
    return _values;
}

float StatCalcRushManagerSkill::GetManMSValue(const std::string& manKey, int lv, SkillTarget target, STAT stat) {
    return CalcValues(ExtractValues(manKey, lv, target, stat), stat);
}

float StatCalcRushManagerSkill::GetGoldRushMSValue(STAT stat) {
    return GetGoldRushMSValue(GetGoldRushSkillTarget(), stat);
}

float StatCalcRushManagerSkill::GetGoldRushMSValue(SkillTarget target, STAT stat) {
    return CalcValues(ExtractValues(GetGoldRushManLvs(), target, stat), stat);
}

float StatCalcRushManagerSkill::GetOwnFactor(const std::string& manKey, int lv, STAT stat, bool added) {
    return CalcValues(ExtractValues(manKey, lv, SkillTarget::Self, stat), stat, added);
}

// Reads the slots again on each call, so a change of managers or levels shows in the next result
// without any reset.
float StatCalcRushManagerSkill::GetGroupFactor(STAT stat, bool added) {
    return CalcValues(ExtractValues(GetGoldRushManLvs(), SkillTarget::AllDismantleManagers, stat), stat, added);
}
