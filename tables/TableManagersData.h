#pragma once

#include <map>
#include <string>
#include <vector>

#include "tables/ManagerStatType.h"
#include "tables/generated/BaseTableManagersData.h"
#include "kinds/STAT.h"
#include "kinds/SkillTarget.h"

namespace Tessary::Table {

// A manager: its stats resolved through the Stat table and its skills through the ManagerSkill table, both once,
// when the Managers table loads.
class TableManagersData : public BaseTableManagersData {
public:
    using BaseTableManagersData::BaseTableManagersData;

    struct StatData {
        STAT statKind = STAT::None;
        double defaultVal = 0.0;
        double incVal = 0.0;
    };
    struct SkillInfo {
        std::string key;
        STAT stat = STAT::None;
        SkillTarget target = SkillTarget::None;
    };

    void Initialize() override;

    // The keys of the skills that change the stat and whose targets all lie in the mask, in skill order. One list
    // per row, refilled by every call.
    const std::vector<std::string>& GetContainStatSkills(STAT stat, SkillTarget target) const;

    // False for a row that names a stat or a skill without a row of its own: it was reported at load, carries no
    // stats and no skills, and the manager lists leave it out.
    bool IsValid() const { return _valid; }

    std::map<ManagerStatType, StatData> statDatas;
    std::vector<SkillInfo> skillInfos;

private:
    bool _valid = true;
    mutable std::vector<std::string> targets;
};

}  // namespace Tessary::Table
