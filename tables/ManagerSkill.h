#pragma once

#include <string>

#include "tables/generated/TablesManagerSkill.h"
#include "kinds/SkillTarget.h"

class ISprite;

namespace Tables::ManagerSkill {

const ISprite* GetIcon(const std::string& key);
// For a key without a row (reported by Get) these answer 0.
int GetSkillLv(const std::string& key, int manLv);
float GetEffectValue(const std::string& key, int skillLv);
int GetMaxSkillLv(const std::string& key);
// Whether every bit of the target lies among the factory's own target bits; false for a factory key without a row.
bool IsContainFactoryType(SkillTarget target, const std::string& facKey);

}  // namespace Tables::ManagerSkill
