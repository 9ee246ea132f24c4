/*
 * Derives a skill's level from the manager's level, and its strength from the skill level, using
 * only the row's columns.
 */
#include "tables/TableManagerSkillData.h"

#include "Tessary/Text/StringEx.h"
#include "flow/ResourceManager.h"

namespace Tessary::Table {

float TableManagerSkillData::GetEffectValue(int skillLv) const {
    // Level 1 gives the plain base value. With value 0.1 and increase 0.05, level 3 gives 0.2,
    // which the percent form returns as 20.
    return value() + valueIncrease() * static_cast<float>(skillLv - 1);
}

float TableManagerSkillData::GetEffectValueToPercent(int skillLv) const { return GetEffectValue(skillLv) * 100.0f; }

int TableManagerSkillData::GetSkillLv(int manLv) const {
    int count = 0;
    for (const int req : reqManagerLvs()) {
        // Stopping at the first level not reached relies on an ascending list: with {1, 20, 50}, a
        // manager at level 30 has skill level 2.
        if (req > manLv) break;
        ++count;
    }
    return count;
}

int TableManagerSkillData::GetMaxSkillLv() const { return static_cast<int>(reqManagerLvs().size()); }

int TableManagerSkillData::GetNextUnlockLv(int skillLv) const {
    const auto& lvs = reqManagerLvs();
    // Skill levels count from 1, so with {1, 20, 50} level 2 gives 20. A level of 0 or less falls
    // through to the last entry.
    if (skillLv - 1 >= 0 && skillLv - 1 < static_cast<int>(lvs.size()))
        return lvs[static_cast<std::size_t>(skillLv - 1)];
    return lvs.empty() ? 0 : lvs.back();
}

std::string TableManagerSkillData::GetTargetString() const {
    return StringEx::IsOk(targetLocalizeKey()) ? StringEx::ToLang(targetLocalizeKey()) : std::string();
}

const ISprite* TableManagerSkillData::GetIcon() const { return ResourceManager::In()->GetSprite(iconName()); }

}  // namespace Tessary::Table
