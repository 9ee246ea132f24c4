#pragma once

#include <string>

#include "kinds/STAT.h"

namespace Tessary::Table {
class TableManagerSkillData;
class TableStatData;
}  // namespace Tessary::Table

namespace UI {

// One skill of one manager, read from the tables and the manager's level at every read.
struct UIManSkillData {
    enum class State { Unlock = 0, Max = 1, Normal = 2 };

    std::string skillKey;
    std::string manKey;

    static UIManSkillData New(const std::string& manKey, const std::string& skillKey) {
        return UIManSkillData{skillKey, manKey};
    }

    const Tessary::Table::TableManagerSkillData* tblSkill() const;
    int manLv() const;
    int curSkillLv() const;
    int maxSkillLv() const;
    int nextSkillLv() const;
    int nextUnlockReqLv() const;
    STAT stat() const;
    const Tessary::Table::TableStatData* tblStat() const;
    bool hasManager() const;
    // Unlock while the manager is not owned or the skill is not reached yet; Max at its last level.
    State GetState() const;
};

}  // namespace UI
