/*
 * Reads manager skill rows by key and decides whether a skill target applies to a factory. The
 * lookups pass the question to the row and answer null or 0 when there is none. For the target
 * test, the factory's kind and tool are translated into a set of SkillTarget bits, and the asked
 * target is compared with that set.
 */
#include "tables/ManagerSkill.h"

#include <stdexcept>

#include "tables/Factory.h"
#include "tables/TableFactoryData.h"
#include "tables/TableManagerSkillData.h"

namespace Tables::ManagerSkill {

using Tessary::Table::TableFactoryData;
using Tessary::Table::TableManagerSkillData;
namespace {

// There is no default, so a value outside the enum leaves the switch and throws. A new tool needs
// its own case here.
SkillTarget ToolBit(ManufactureType type) {
    switch (type) {
        case ManufactureType::None:
            return SkillTarget::None;
        case ManufactureType::Hammer:
            return SkillTarget::Hammer;
        case ManufactureType::Welder:
            return SkillTarget::Welder;
        case ManufactureType::FlameThrower:
            return SkillTarget::FlameThrower;
        case ManufactureType::Drill:
            return SkillTarget::Drill;
        case ManufactureType::Chainsaw:
            return SkillTarget::Chainsaw;
        case ManufactureType::Grinder:
            return SkillTarget::Grinder;
        case ManufactureType::Laser:
            return SkillTarget::Laser;
    }
    throw std::out_of_range("manufactureType: " + Tessary::EnumToString(type));
}

// The target bits of a factory: Self everywhere, plus its kind's bits (and a manufacture floor's tool).
SkillTarget FactoryTargets(const TableFactoryData& fac) {
    switch (fac.factoryType()) {
        case FactoryType::None:
        // A Produce factory gets no bit for its kind, so a target that asks for more than Self
        // fails on it.
        case FactoryType::Produce:
            return SkillTarget::Self;
        case FactoryType::Dismantle:
            return SkillTarget::Self | SkillTarget::AllDismantleManagers | SkillTarget::Dismantle;
        case FactoryType::Manufacture:
            return SkillTarget::Self | SkillTarget::Manufacture | ToolBit(fac.manufactureType());
        case FactoryType::Sale:
            return SkillTarget::Self | SkillTarget::Sale;
        case FactoryType::Pachinko:
            return SkillTarget::Self | SkillTarget::Pachinko;
    }
    throw std::out_of_range("factoryType: " + Tessary::EnumToString(fac.factoryType()));
}

}  // namespace

const ISprite* GetIcon(const std::string& key) {
    const TableManagerSkillData* row = Get(key);
    return row ? row->GetIcon() : nullptr;
}

int GetSkillLv(const std::string& key, int manLv) {
    const TableManagerSkillData* row = Get(key);
    return row ? row->GetSkillLv(manLv) : 0;
}

float GetEffectValue(const std::string& key, int skillLv) {
    const TableManagerSkillData* row = Get(key);
    return row ? row->GetEffectValue(skillLv) : 0.0f;
}

int GetMaxSkillLv(const std::string& key) {
    const TableManagerSkillData* row = Get(key);
    return row ? row->GetMaxSkillLv() : 0;
}

bool IsContainFactoryType(SkillTarget target, const std::string& facKey) {
    const TableFactoryData* fac = Tables::Factory::Get(facKey);
    if (fac == nullptr) return false;
    // All bits of the target must be present, not just one. Manufacture combined with Drill holds
    // for a drill floor and fails for a hammer floor, which lacks the Drill bit.
    return (target & FactoryTargets(*fac)) == target;
}

}  // namespace Tables::ManagerSkill
