#pragma once

#include <string>

#include "tables/generated/BaseTableManagerSkillData.h"

class ISprite;

namespace Tessary::Table {

// A manager skill: the stat it changes, where, how strongly per skill level, and the manager levels that unlock
// each skill level.
class TableManagerSkillData : public BaseTableManagerSkillData {
public:
    using BaseTableManagerSkillData::BaseTableManagerSkillData;

    float GetEffectValue(int skillLv) const;
    float GetEffectValueToPercent(int skillLv) const;
    // The number of leading unlock levels the manager has reached.
    int GetSkillLv(int manLv) const;
    int GetMaxSkillLv() const;
    // The manager level that unlocks skillLv; past the list, its last entry (0 for an empty list).
    int GetNextUnlockLv(int skillLv) const;
    std::string GetTargetString() const;
    const ISprite* GetIcon() const;
};

}  // namespace Tessary::Table
