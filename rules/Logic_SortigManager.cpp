/*
 * Scores managers and turns the scores into ordered key lists. The factory and gold-rush orderings
 * fill the static map sortedMans and pass it through Order, which returns a new map; the list
 * methods then filter that result by ownership, placement or factory type. The laboratory part
 * does not use these scores: it finds the factory type behind the running research, takes the
 * managers of that type and sorts them by the research time they save. Order reads whatever
 * sortedMans holds, so clearing, filling and ordering must stay together.
 */
#include "rules/Logic_SortigManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include <fmt/format.h>

#include "Tessary/Util/EnumTraits.h"
#include "kinds/ManagerGrade.h"
#include "tables/Define.h"
#include "tables/Factory.h"
#include "tables/ManagerSkill.h"
#include "tables/Managers.h"
#include "tables/Research.h"
#include "tables/ResearchType.h"
#include "tables/TableFactoryData.h"
#include "tables/TableManagerSkillData.h"
#include "tables/TableManagersData.h"
#include "tables/TableResearchData.h"
#include "userdata/FactoryInfo.h"
#include "userdata/LaboratoryInfo.h"
#include "userdata/ManagerInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "rules/StatCalcManager.h"

using Tessary::BigNum;

Logic_SortigManager::Scores Logic_SortigManager::sortedMans;
// Three methods return this list by reference, so a result obtained from one changes as soon as
// another is called. Copy it before calling on, above all inside a loop over it.
std::vector<std::string> Logic_SortigManager::tempManKeys;

namespace {

// Keys of the tuning numbers for the laboratory: a starting reduction for each grade, the step per
// level and the upper limit.
const std::string RESEARCH_TIME_RARE = "RESEARCH_TIME_RARE";
const std::string RESEARCH_TIME_EPIC = "RESEARCH_TIME_EPIC";
const std::string RESEARCH_TIME_LEGEND = "RESEARCH_TIME_LEGEND";
const std::string RESEARCH_TIME_LEVEL = "RESEARCH_TIME_LEVEL";
const std::string RESEARCH_TIME_MAX = "RESEARCH_TIME_MAX";

UserData::UserDataCore& Data() {
    UserData::UserDataCore* data = User::data();
    if (data == nullptr) throw std::logic_error("the manager rules need an open player");
    return *data;
}

FactoryType FacTypeOf(const std::string& manKey) {
    const auto* row = Tables::Managers::Get(manKey);
    return row != nullptr ? row->factoryType() : FactoryType::None;
}

}  // namespace

// Stable, by the score in single precision, larger first.
Logic_SortigManager::Scores Logic_SortigManager::Order() {
    std::vector<std::pair<std::string, BigNum>> entries(sortedMans.begin(), sortedMans.end());
    // Scores that differ only beyond float precision count as equal, such as 100000000 and
    // 100000001; the stable sort then leaves them in the order in which they were inserted.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return static_cast<float>(a.second) > static_cast<float>(b.second);
    });
    Scores out;
    // Callers loop over the result as a ranking, so this depends on the map iterating in the order
    // of insertion.
    for (auto& [key, score] : entries) out.try_emplace(key, score);
    return out;
}

Logic_SortigManager::Scores Logic_SortigManager::GetFactorySortedMans(WorldType worldType) {
    sortedMans.clear();
    for (const auto& key : Tables::Managers::GetManagers(worldType)) {
        sortedMans.try_emplace(key, BigNum(GetSortValueFactoryType(key)));
    }
    return Order();
}

int Logic_SortigManager::GetSortValueFactoryType(const std::string& key) {
    const auto* row = Tables::Managers::Get(key);
    if (row == nullptr) return 0;
    const auto man = Data().manInfo()->Get(key);
    // Level 3, factory type value 2 and grade 3 give 300000 + 10000000 + 8000 + 300 = 10308300;
    // the same manager not owned gets 8300. One level weighs as much as 100 steps of factory type,
    // and one step of type as much as 10 grades.
    const int64_t owned = man ? static_cast<int64_t>(man->lv) * 100000 + 10000000 : 0;
    const int64_t score = owned + (10 - static_cast<int64_t>(row->factoryType())) * 1000 + row->grade() * 100;
    // The sum is built in 64 bits and limited here: level 21375 with the bonus for owning reaches
    // 2147500000, above the int maximum of 2147483647, and would otherwise wrap to a negative
    // score and sink to the bottom.
    return static_cast<int>(std::clamp<int64_t>(score, INT32_MIN, INT32_MAX));
}

const std::vector<std::string>& Logic_SortigManager::GetFactoryPlacableMans(WorldType wType, const std::string& fKey) {
    // Cleared before the lookup so that an unknown factory yields an empty list and not the result
    // of an earlier call.
    tempManKeys.clear();
    const auto* facRow = Tables::Factory::Get(fKey);
    if (facRow == nullptr) return tempManKeys;
    const Scores sorted = GetFactorySortedMans(wType);
    const auto manInfo = Data().manInfo();
    const auto facInfo = Data().facInfo();
    for (const auto& [key, score] : sorted) {
        if (manInfo->HasCard(key) && !facInfo->IsPlacedManager(key) && FacTypeOf(key) == facRow->factoryType()) {
            tempManKeys.push_back(key);
        }
    }
    return tempManKeys;
}

Logic_SortigManager::Scores Logic_SortigManager::GetSortedGoldRushManKeys() {
    sortedMans.clear();
    const auto manInfo = Data().manInfo();
    for (const auto& key : Tables::Managers::GetManagers(WorldType::Main)) {
        if (manInfo->HasCard(key)) sortedMans.try_emplace(key, GetRushManagerSortScore(key));
    }
    return Order();
}

std::vector<std::string> Logic_SortigManager::GetSortedManKeys(WorldType worldType, SortingType sortType) {
    Scores sorted;
    switch (sortType) {
        case SortingType::Factory:
            sorted = GetFactorySortedMans(worldType);
            break;
        case SortingType::Rush:
            sorted = GetSortedGoldRushManKeys();
            break;
        default:
            throw std::out_of_range(fmt::format("sortType {}", static_cast<int>(sortType)));
    }
    std::vector<std::string> keys;
    keys.reserve(sorted.size());
    for (const auto& entry : sorted) keys.push_back(entry.first);
    return keys;
}

namespace {

std::vector<std::string> OwnedOfType(std::vector<std::string> keys, FactoryType fType, bool conforming) {
    const auto manInfo = Data().manInfo();
    std::erase_if(keys, [&](const std::string& key) {
        // Unowned managers go in both modes. For a Sale manager and fType Dismantle the comparison
        // is false, so the manager is dropped when conforming is true and kept when it is false.
        // Erasing leaves the order of the rest intact.
        return !manInfo->HasCard(key) || (FacTypeOf(key) == fType) != conforming;
    });
    return keys;
}

}  // namespace

std::vector<std::string> Logic_SortigManager::GetConformityManKeys(WorldType wType, FactoryType fType,
                                                                   SortingType sType) {
    return OwnedOfType(GetSortedManKeys(wType, sType), fType, true);
}

std::vector<std::string> Logic_SortigManager::GetNonConformityManKeys(WorldType wType, FactoryType fType,
                                                                      SortingType sType) {
    return OwnedOfType(GetSortedManKeys(wType, sType), fType, false);
}

BigNum Logic_SortigManager::GetRushManagerSortScore(const std::string& manKey) {
    const auto* row = Tables::Managers::Get(manKey);
    if (row == nullptr) return BigNum();
    const int lv = Data().manInfo()->GetLv(manKey);
    return StatCalcManager::GetManagerMainStat(manKey, lv, row->statMain()) + GetGoldRushManagerSkillScore(manKey);
}

BigNum Logic_SortigManager::GetGoldRushManagerSkillScore(const std::string& manKey) {
    BigNum score;
    const auto* row = Tables::Managers::Get(manKey);
    if (row == nullptr) return score;
    const int lv = Data().manInfo()->GetLv(manKey);
    for (const auto& info : row->skillInfos) {
        const auto* skill = Tables::ManagerSkill::Get(info.key);
        if (skill == nullptr) continue;
        const STAT stat = skill->stat();
        if (stat != STAT::MS_Atk && stat != STAT::MS_Crit && stat != STAT::MS_CritDmg && stat != STAT::MS_AtkSpd) {
            continue;
        }
        const int skillLv = skill->GetSkillLv(lv);
        // A skill level below 1 counts as not unlocked and adds nothing. The effects are summed
        // without weights: 0.2 of attack and 0.1 of crit add 0.3.
        if (skillLv >= 1) score += BigNum(skill->GetEffectValue(skillLv));
    }
    return score;
}

const std::vector<std::string>& Logic_SortigManager::GetGoldRushPlacableMans() {
    tempManKeys.clear();
    const Scores sorted = GetSortedGoldRushManKeys();
    const auto manInfo = Data().manInfo();
    for (const auto& [key, score] : sorted) {
        // A manager who already sits in a factory still qualifies here, unlike in
        // GetFactoryPlacableMans.
        if (manInfo->HasCard(key) && FacTypeOf(key) == FactoryType::Dismantle) tempManKeys.push_back(key);
    }
    return tempManKeys;
}

float Logic_SortigManager::GetGradeToScore(const std::string& manKey) {
    const auto* row = Tables::Managers::Get(manKey);
    // A manager without a row gets a grade that matches no case, so it ends at the throw instead
    // of scoring 0.
    const ManagerGrade grade = row != nullptr ? row->managerGrade() : static_cast<ManagerGrade>(-1);
    switch (grade) {
        case ManagerGrade::Rare: return Tables::Define::GetNumber(RESEARCH_TIME_RARE);
        case ManagerGrade::Epic: return Tables::Define::GetNumber(RESEARCH_TIME_EPIC);
        case ManagerGrade::Legend: return Tables::Define::GetNumber(RESEARCH_TIME_LEGEND);
    }
    throw std::out_of_range("grade: " + std::to_string(static_cast<int>(grade)));
}

float Logic_SortigManager::GetReductionResTime(const std::string& mKey) {
    if (mKey.empty()) return 0.0f;
    const int lv = Data().manInfo()->GetLv(mKey);
    // Level 1 gets the grade's value alone. With a grade value of 0.1, a step of 0.01 and a limit
    // of 0.12, level 2 gives 0.11, while level 5 would give 0.14 and is held at 0.12.
    const float reduction =
        GetGradeToScore(mKey) + Tables::Define::GetNumber(RESEARCH_TIME_LEVEL) * static_cast<float>(lv - 1);
    return std::min(reduction, Tables::Define::GetNumber(RESEARCH_TIME_MAX));
}

std::string Logic_SortigManager::GetReductionResTimeToPercent(const std::string& mKey) {
    return fmt::format("{}%", GetReductionResTime(mKey) * 100.0f);
}

std::vector<std::string> Logic_SortigManager::SortingLabManager(const std::vector<std::string>& mans) {
    std::vector<std::pair<std::string, float>> scored;
    scored.reserve(mans.size());
    // Each reduction is computed once, before the sort, and not again in every comparison.
    // Managers held at the upper limit tie and stay in the order they came in.
    for (const auto& key : mans) scored.emplace_back(key, GetReductionResTime(key));
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<std::string> out;
    out.reserve(scored.size());
    for (auto& [key, score] : scored) out.push_back(std::move(key));
    return out;
}

namespace {

// The kind of the research the laboratory runs; none when it runs nothing known.
std::optional<ResearchType> LabResearchType(const std::string& labKey) {
    const std::string research = Data().labInfo()->GetResearch(labKey);
    if (research.empty()) return std::nullopt;
    const auto* row = Tables::Research::Get(research);
    if (row == nullptr) return std::nullopt;
    return row->researchType();
}

FactoryType FactoryOf(ResearchType type) {
    switch (type) {
        case ResearchType::Dismantle: return FactoryType::Dismantle;
        case ResearchType::Manufacture: return FactoryType::Manufacture;
        case ResearchType::Sale: return FactoryType::Sale;
        case ResearchType::Utility: return FactoryType::None;
    }
    throw std::out_of_range("researchType: " + Tessary::EnumToString(type));
}

}  // namespace

std::vector<std::string> Logic_SortigManager::GetConformityTypeManagerKeys(const std::string& labKey) {
    const auto type = LabResearchType(labKey);
    if (!type) return {};
    const FactoryType facType = FactoryOf(*type);
    const auto manInfo = Data().manInfo();
    return facType == FactoryType::None ? manInfo->GetManagers(WorldType::Main)
                                        : manInfo->GetManagers(WorldType::Main, facType);
}

const std::vector<std::string>& Logic_SortigManager::GetNonConformityTypeManagerKeys(const std::string& labKey) {
    tempManKeys.clear();
    const auto type = LabResearchType(labKey);
    // Every manager conforms to a utility research, so the opposite list is empty, as it is for a
    // laboratory without a known research.
    if (!type || *type == ResearchType::Utility) return tempManKeys;
    const FactoryType own = FactoryOf(*type);
    const auto manInfo = Data().manInfo();
    // The two other kinds are appended in this fixed order and not ranked: for a Manufacture
    // research the Dismantle managers come first, then those of Sale.
    for (const FactoryType other : {FactoryType::Dismantle, FactoryType::Manufacture, FactoryType::Sale}) {
        if (other == own) continue;
        const auto& keys = manInfo->GetManagers(WorldType::Main, other);
        tempManKeys.insert(tempManKeys.end(), keys.begin(), keys.end());
    }
    return tempManKeys;
}

std::string Logic_SortigManager::GetAutoEquipManagerKey(const std::string& labKey) {
    const auto labInfo = Data().labInfo();
    // The list comes best first, so the first manager that no laboratory holds is the answer. A
    // laboratory without a known research has no candidates and gets an empty key, as does one
    // whose candidates are all placed.
    for (const auto& key : SortingLabManager(GetConformityTypeManagerKeys(labKey))) {
        if (!labInfo->IsManagerPlaced(key)) return key;
    }
    return {};
}
