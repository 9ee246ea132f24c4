/*
 * Resolves the stats and skills a manager row names into ready data at load, so the Stat and
 * ManagerSkill rows must be available by then. A name that is not found is logged and the checks
 * go on, so one load reports all the row's bad names before its data is emptied. Later skill
 * queries filter the resolved list and do not go back to the tables.
 */
#include "tables/TableManagersData.h"

#include "Tessary/Log/LogEx.h"
#include "Tessary/Text/StringEx.h"
#include "tables/ManagerSkill.h"
#include "tables/Stat.h"
#include "tables/TableManagerSkillData.h"
#include "tables/TableStatData.h"

namespace Tessary::Table {

void TableManagersData::Initialize() {
    BaseTableManagersData::Initialize();
    statDatas.clear();
    skillInfos.clear();
    skillInfos.reserve(3);
    targets.reserve(3);
    // Set again here so that a repeated load does not inherit an earlier failure.
    _valid = true;

    const auto addStat = [this](ManagerStatType type, STAT stat, double defaultVal, double incVal) {
        // None marks an unused stat slot, which is skipped without making the row invalid.
        if (stat == STAT::None) return;
        const TableStatData* row = Tables::Stat::Get(stat);
        if (row == nullptr) {
            LogEx::E(Log::Table, "Managers row {0} names the stat {1}, which has no Stat row; the manager is left out",
                     Key(), Tessary::EnumToString(stat));
            _valid = false;
            return;
        }
        statDatas[type] = StatData{row->stat(), defaultVal, incVal};
    };
    addStat(ManagerStatType::Main, statMain(), statMainDefault(), statMainInc());
    // Only the main stat carries an increment; the other two are stored with 0.
    addStat(ManagerStatType::Sub, statSub(), statSubDefault(), 0.0);
    addStat(ManagerStatType::Third, statThird(), statThirdDefault(), 0.0);

    for (const std::string* skillKey : {&skillKey1(), &skillKey2(), &skillKey3()}) {
        // A key that fails this check counts as an unused slot and leaves the row valid.
        if (!StringEx::IsOk(*skillKey)) continue;
        const TableManagerSkillData* skill = Tables::ManagerSkill::Get(*skillKey);
        if (skill == nullptr) {
            LogEx::E(Log::Table,
                     "Managers row {0} names the skill {1}, which has no ManagerSkill row; the manager is "
                     "left out",
                     Key(), *skillKey);
            _valid = false;
            continue;
        }
        skillInfos.push_back(SkillInfo{*skillKey, skill->stat(), skill->skillTarget()});
    }

    // A half-built manager would give wrong numbers everywhere; none at all is the honest answer.
    if (!_valid) {
        statDatas.clear();
        skillInfos.clear();
    }
}

const std::vector<std::string>& TableManagersData::GetContainStatSkills(STAT stat, SkillTarget target) const {
    // This const method writes the row's shared list, so two threads must not call it on one row
    // at the same time.
    targets.clear();
    for (const SkillInfo& info : skillInfos) {
        // Every target bit of the skill must be in the mask: mask 011 accepts 001 and 011 but
        // rejects 110.
        if (info.stat == stat && (target & info.target) == info.target) targets.push_back(info.key);
    }
    return targets;
}

}  // namespace Tessary::Table
