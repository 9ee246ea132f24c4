/*
 * Turns manager skills into one number per stat in three steps: list the managers of a factory
 * with their levels, collect the values of their skills that fit the stat and the target mask,
 * then fold those values by the stat's calculation kind. GetFacMSValue runs the whole path with a
 * mask derived from the factory, while GetOwnFactor and GetGroupFactor run it with a fixed narrow
 * mask for the manager formulas. AppendValues and FillManLvs keep no state, so the gold rush can
 * run them on other lists.
 */
#include "rules/StatCalcManagerSkill.h"

#include <stdexcept>

#include "Tessary/Util/EnumTraits.h"
#include "tables/Factory.h"
#include "tables/ManagerSkill.h"
#include "tables/Managers.h"
#include "tables/Stat.h"
#include "tables/TableManagerSkillData.h"
#include "tables/TableManagersData.h"
#include "tables/TableStatData.h"
#include "userdata/FactoryInfo.h"
#include "userdata/ManagerInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "kinds/FactoryType.h"
#include "kinds/ManufactureType.h"

// Two lists are needed because a group lookup reads _manLvs while it fills _values.
std::vector<float> StatCalcManagerSkill::_values;
StatCalcManagerSkill::ManLvs StatCalcManagerSkill::_manLvs;

float StatCalcManagerSkill::GetFacMSValue(const std::string& facKey, STAT stat) {
    return GetFacMSValue(facKey, GetSkillTargetFromFactroy(facKey), stat);
}

float StatCalcManagerSkill::GetFacMSValue(const std::string& facKey, SkillTarget target, STAT stat) {
    return CalcValues(ExtractValues(GetManLvs(facKey), target, stat), stat);
}

float StatCalcManagerSkill::GetManMSValue(const std::string& manKey, int lv, SkillTarget target, STAT stat) {
    return CalcValues(ExtractValues(manKey, lv, target, stat), stat);
}

// Groups the worlds as StatCalcManager::StatPachinkoProfit does, so a new world needs a case in
// both.
STAT StatCalcManagerSkill::SkillPachinkoProfit(WorldType wType) {
    switch (wType) {
        case WorldType::Main:
        case WorldType::GoldMine: return STAT::MS_PickAxeProfit;
        case WorldType::Galaxy: return STAT::MS_CubeProfit;
        case WorldType::DiamondMine: return STAT::MS_DrillProfit;
    }
    throw std::out_of_range("wType");
}

STAT StatCalcManagerSkill::SkillPachinkoDelay(WorldType wType) {
    switch (wType) {
        case WorldType::Main:
        case WorldType::GoldMine: return STAT::MS_PickAxeDelay;
        case WorldType::Galaxy: return STAT::MS_CubeDelay;
        case WorldType::DiamondMine: return STAT::MS_DrillDelay;
    }
    throw std::out_of_range("wType");
}

SkillTarget StatCalcManagerSkill::GetSkillTargetFromFactroy(const std::string& facKey) {
    const auto* row = Tables::Factory::Get(facKey);
    return row != nullptr ? GetSkillTargetFromFactroy(*row) : SkillTarget::Self;
}

SkillTarget StatCalcManagerSkill::GetSkillTargetFromFactroy(const Tessary::Table::TableFactoryData& facRow) {
    const auto* row = &facRow;
    switch (row->factoryType()) {
        // A factory of kind None is treated like a producing one: just skills aimed at Self count
        // there.
        case FactoryType::None:
        case FactoryType::Produce: return SkillTarget::Self;
        case FactoryType::Dismantle:
            return SkillTarget::Dismantle | SkillTarget::Self | SkillTarget::AllDismantleManagers;
        case FactoryType::Sale: return SkillTarget::Sale | SkillTarget::Self;
        case FactoryType::Pachinko: return SkillTarget::Self | SkillTarget::Pachinko;
        // Manufacture alone leaves the switch, since its mask also depends on the tool made.
        case FactoryType::Manufacture: break;
        default: throw std::out_of_range("factoryType: " + Tessary::EnumToString(row->factoryType()));
    }
    const SkillTarget manufacture = SkillTarget::Manufacture | SkillTarget::Self;
    switch (row->manufactureType()) {
        case ManufactureType::None: return manufacture;
        // A hammer factory accepts Manufacture, Self and Hammer, so a skill aimed at Laser finds
        // no match there.
        case ManufactureType::Hammer: return manufacture | SkillTarget::Hammer;
        case ManufactureType::Welder: return manufacture | SkillTarget::Welder;
        case ManufactureType::FlameThrower: return manufacture | SkillTarget::FlameThrower;
        case ManufactureType::Drill: return manufacture | SkillTarget::Drill;
        case ManufactureType::Chainsaw: return manufacture | SkillTarget::Chainsaw;
        case ManufactureType::Grinder: return manufacture | SkillTarget::Grinder;
        case ManufactureType::Laser: return manufacture | SkillTarget::Laser;
    }
    throw std::out_of_range("manufactureType: " + Tessary::EnumToString(row->manufactureType()));
}

void StatCalcManagerSkill::FillManLvs(ManLvs& into, const std::string& facKey) {
    // Clearing before the early returns leaves an empty list, not the managers of the factory
    // asked for last time.
    into.clear();
    UserData::UserDataCore* data = User::data();
    if (data == nullptr) return;
    // A factory the player does not have yet works with nobody.
    const auto factory = data->facInfo()->Get(facKey);
    if (!factory) return;
    const auto manInfo = data->manInfo();
    for (const auto& [slot, manKey] : factory->managers) into.emplace_back(manKey, manInfo->GetLv(manKey));
}

const StatCalcManagerSkill::ManLvs& StatCalcManagerSkill::GetManLvs(const std::string& facKey) {
    FillManLvs(_manLvs, facKey);
    return _manLvs;
}

// Adds to the list without clearing it, so that one list can gather several managers; the
// ExtractValues overloads clear first.
void StatCalcManagerSkill::AppendValues(std::vector<float>& into, const std::string& manKey, int lv,
                                        SkillTarget target, STAT stat) {
    const auto* row = Tables::Managers::Get(manKey);
    if (row == nullptr) return;
    for (const auto& info : row->skillInfos) {
        // The whole target of the skill must lie inside the mask; an overlap is not enough. With
        // the mask Sale and Self, a skill aimed at Self passes, but one aimed at Self and Hammer
        // together is skipped.
        if (info.stat != stat || (info.target & target) != info.target) continue;
        const auto* skill = Tables::ManagerSkill::Get(info.key);
        if (skill == nullptr) continue;
        const int skillLv = skill->GetSkillLv(lv);
        // Skill level 0 has to be left out, not pushed as a value: a 0 in the list would wipe out
        // a product in Mul.
        if (skillLv == 0) continue;
        into.push_back(skill->GetEffectValue(skillLv));
    }
}

const std::vector<float>& StatCalcManagerSkill::ExtractValues(const ManLvs& manLvs, SkillTarget target, STAT stat) {
    _values.clear();
    for (const auto& [manKey, lv] : manLvs) AppendValues(_values, manKey, lv, target, stat);
    return _values;
}

const std::vector<float>& StatCalcManagerSkill::ExtractValues(const std::string& manKey, int lv, SkillTarget target,
                                                              STAT stat) {
    _values.clear();
    AppendValues(_values, manKey, lv, target, stat);
    return _values;
}

// The added flag matters just when the stat has no row. With a row, an empty list gives 0 for Sum
// and 1 for the three products, whatever the flag says.
float StatCalcManagerSkill::CalcValues(const std::vector<float>& values, STAT stat, bool added) {
    const auto* row = Tables::Stat::Get(stat);
    if (row == nullptr) return added ? 0.0f : 1.0f;
    switch (row->statCalcType()) {
        case StatCalcType::DecMul: return DecMul(values);
        case StatCalcType::IncMul: return IncMul(values);
        case StatCalcType::Sum: return Sum(values);
        case StatCalcType::Mul: return Mul(values);
    }
    throw std::out_of_range("statCalcType: " + Tessary::EnumToString(row->statCalcType()));
}

// Reductions stack on what is left: 0.2 and 0.5 give 0.8 x 0.5 = 0.4, not 0.3.
float StatCalcManagerSkill::DecMul(const std::vector<float>& values) {
    float r = 1.0f;
    for (const float v : values) r *= 1.0f - v;
    return r;
}

// Increases compound: 0.5 and 0.2 give 1.5 x 1.2 = 1.8, where adding them would give 1.7.
float StatCalcManagerSkill::IncMul(const std::vector<float>& values) {
    float r = 1.0f;
    for (const float v : values) r *= 1.0f + v;
    return r;
}

float StatCalcManagerSkill::Sum(const std::vector<float>& values) {
    float r = 0.0f;
    for (const float v : values) r += v;
    return r;
}

float StatCalcManagerSkill::Mul(const std::vector<float>& values) {
    float r = 1.0f;
    for (const float v : values) r *= v;
    return r;
}

float StatCalcManagerSkill::GetOwnFactor(const std::string& manKey, int lv, STAT stat, bool added) {
    return CalcValues(ExtractValues(manKey, lv, SkillTarget::Self, stat), stat, added);
}

// The list holds whoever is placed, so a manager's own skill for the group also reaches that
// manager, through this factor and not through GetOwnFactor.
float StatCalcManagerSkill::GetGroupFactor(const ManLvs& manLvs, STAT stat, bool added) {
    return CalcValues(ExtractValues(manLvs, SkillTarget::AllDismantleManagers, stat), stat, added);
}
