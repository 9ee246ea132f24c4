/*
 * Works out a manager's skill level and what comes next from the skill table and the manager's
 * current level. The values build on each other: manager level gives skill level, which gives the
 * next level and its requirement. A missing skill row yields 0 or STAT::None.
 */
#include "ui/factory/UIManSkillData.h"

#include <algorithm>

#include "tables/Stat.h"
#include "tables/TableManagerSkillData.h"
#include "tables/generated/TablesManagerSkill.h"
#include "ui/factory/UIManagerData.h"

namespace UI {

const Tessary::Table::TableManagerSkillData* UIManSkillData::tblSkill() const {
    return Tables::ManagerSkill::Get(skillKey);
}

int UIManSkillData::manLv() const { return UIManagerData::New(manKey).curLv(); }

int UIManSkillData::curSkillLv() const {
    const auto* row = tblSkill();
    return row != nullptr ? row->GetSkillLv(manLv()) : 0;
}

int UIManSkillData::maxSkillLv() const {
    const auto* row = tblSkill();
    // The table lists one required manager level per skill level, so the length of the list is the
    // highest level.
    return row != nullptr ? static_cast<int>(row->reqManagerLvs().size()) : 0;
}

// Stops at the top: at level 5 of 5 it stays 5. With a missing row it is min(0, 1) = 0.
int UIManSkillData::nextSkillLv() const { return std::min(maxSkillLv(), curSkillLv() + 1); }

int UIManSkillData::nextUnlockReqLv() const {
    const auto* row = tblSkill();
    return row != nullptr ? row->GetNextUnlockLv(nextSkillLv()) : 0;
}

STAT UIManSkillData::stat() const {
    const auto* row = tblSkill();
    return row != nullptr ? row->stat() : STAT::None;
}

const Tessary::Table::TableStatData* UIManSkillData::tblStat() const { return Tables::Stat::Get(stat()); }

bool UIManSkillData::hasManager() const { return UIManagerData::New(manKey).isHave(); }

UIManSkillData::State UIManSkillData::GetState() const {
    const int lv = curSkillLv();
    // Ownership is tested separately because a manager not owned still reports a start level,
    // which could already be enough for the skill's first level.
    if (!hasManager() || lv < 1) return State::Unlock;
    return lv < maxSkillLv() ? State::Normal : State::Max;
}

}  // namespace UI
