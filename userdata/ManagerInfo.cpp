/*
 * Holds the owned manager cards by key and answers questions about them by joining each key with
 * its table row. Card changes go through Get, which gives null for a card not owned, so each
 * caller handles that case. The list queries share Fill and its single buffer tempKeys, so a
 * result lasts only until the next list query on the same record.
 */
#include "userdata/ManagerInfo.h"

#include <algorithm>

#include "Tessary/Log/LogEx.h"
#include "userdata/FactoryInfo.h"
#include "userdata/IRecordRules.h"
#include "userdata/IRecordTables.h"
#include "userdata/RecordJson.h"
#include "userdata/RecordNeighbours.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace UserData {

void ManagerInfo::Copy(const IUserData* other) {
    const auto* from = dynamic_cast<const ManagerInfo*>(other);
    if (from) RecordFields::Copy(*this, *from);
}

void ManagerInfo::WriteJson(nlohmann::ordered_json& out, JsonTarget t) const { RecordJson::WriteFields(*this, out, t); }

void ManagerInfo::ReadJson(const nlohmann::ordered_json& in) { RecordJson::ReadFields(*this, in); }

std::shared_ptr<Manager> ManagerInfo::Get(const std::string& key) const {
    const auto* man = mans.Find(key);
    return man ? *man : nullptr;
}

int32_t ManagerInfo::GetLv(const std::string& key) const {
    if (const auto man = Get(key)) return man->lv;
    return RecordNeighbours::Rules().GetManagerStartLv(key);
}

int32_t ManagerInfo::GetCount(const std::string& key) const {
    const auto man = Get(key);
    return man ? man->count : 0;
}

// A new card starts at the rules' start level with no spares and then gets the whole count: adding
// 3 to a card not owned leaves 3 spares, and adding 2 more leaves 5.
std::shared_ptr<Manager> ManagerInfo::AddManager(const std::string& key, int32_t count) {
    auto man = Get(key);
    if (!man) {
        man = std::make_shared<Manager>(RecordNeighbours::Rules().GetManagerStartLv(key));
        mans.Add(key, man);
    }
    man->AddCount(count);
    return man;
}

int32_t ManagerInfo::AddLv(const std::string& key, int32_t adder) {
    const auto man = Get(key);
    if (!man) {
        LogEx::E(Log::to, "매니저가 없는데 레벨업을 했따고?");
        // 0 stands for "no such card" here; otherwise the new level is returned.
        return 0;
    }
    return man->LvUp(adder);
}

void ManagerInfo::LvUp(const std::string& manKey, int32_t reqCount) {
    const auto man = Get(manKey);
    if (!man) {
        LogEx::E(Log::to, "매니저가 없는데 레벨업을 하려고함");
        return;
    }
    // One level is gained and the price is paid in spare cards: level 3 with 12 spares and a
    // reqCount of 10 becomes level 4 with 2. The count is not compared with reqCount here, so the
    // caller decides whether the card can afford it.
    AddLv(manKey, 1);
    man->SubCardCount(reqCount);
}

// Clears and refills tempKeys, which changes the contents behind every reference handed out
// before. Cards whose key has no table row are left out, whatever the filter says.
template <typename Keep>
const std::vector<std::string>& ManagerInfo::Fill(Keep&& keep) {
    const IRecordTables& tables = RecordNeighbours::Tables();
    tempKeys.clear();
    for (const auto& [key, man] : mans) {
        const auto row = tables.GetManager(key);
        if (row && keep(key, *row)) tempKeys.push_back(key);
    }
    return tempKeys;
}

const std::vector<std::string>& ManagerInfo::GetManagers(WorldType worldType) {
    return Fill([&](const std::string&, const IRecordTables::ManagerRow& row) { return row.worldType == worldType; });
}

const std::vector<std::string>& ManagerInfo::GetManagers(WorldType worldType, FactoryType facType) {
    return Fill([&](const std::string&, const IRecordTables::ManagerRow& row) {
        return row.worldType == worldType && (facType == FactoryType::None || row.factoryType == facType);
    });
}

const std::vector<std::string>& ManagerInfo::GetManagers(ManagerGrade grade, WorldType worldType) {
    return Fill([&](const std::string&, const IRecordTables::ManagerRow& row) {
        return row.grade == grade && row.worldType == worldType;
    });
}

// Unlike GetManagers, None is no wildcard here: it matches only rows whose own type is None.
// Without user data or a factory record, no card counts as placed.
const std::vector<std::string>& ManagerInfo::GetNonEquipManagers(WorldType worldType, FactoryType facType) {
    const auto facInfo = User::data() ? User::data()->facInfo() : nullptr;
    return Fill([&](const std::string& key, const IRecordTables::ManagerRow& row) {
        if (row.worldType != worldType || row.factoryType != facType) return false;
        return !(facInfo && facInfo->GetManagerPlaceFactory(key));
    });
}

int32_t ManagerInfo::GetUserManagerKindCount(WorldType worldType) {
    return static_cast<int32_t>(GetManagers(worldType).size());
}

int32_t ManagerInfo::GetHighestLv(WorldType worldType, FactoryType facType) {
    return GetHighestLv(GetManagers(worldType, facType));
}

// Gives 0 for an empty list or when none of the keys is owned.
int32_t ManagerInfo::GetHighestLv(const std::vector<std::string>& manKeys) const {
    int32_t highest = 0;
    for (const std::string& key : manKeys) {
        if (const auto man = Get(key)) highest = std::max(highest, man->lv);
    }
    return highest;
}

int32_t ManagerInfo::GetHighestLvWithoutWorldType(FactoryType facType) const {
    const IRecordTables& tables = RecordNeighbours::Tables();
    int32_t highest = 0;
    for (const auto& [key, man] : mans) {
        const auto row = tables.GetManager(key);
        if (row && row->factoryType == facType && man) highest = std::max(highest, man->lv);
    }
    return highest;
}

bool ManagerInfo::HasLvUpPossibleManager(WorldType worldType) {
    const IRecordRules& rules = RecordNeighbours::Rules();
    // The loop walks tempKeys itself, so IsUpgradable must not run a list query on this record, or
    // the keys would change under the iteration.
    for (const std::string& key : GetManagers(worldType)) {
        if (rules.IsUpgradable(key)) return true;
    }
    return false;
}

std::vector<std::string> ManagerInfo::ClearEventMode(WorldType wType) {
    // A copy, not a reference: the caller keeps these keys, while tempKeys is overwritten by the
    // next query.
    std::vector<std::string> removed = GetManagers(wType);
    for (const std::string& key : removed) mans.RemoveSafe(key);
    return removed;
}

}  // namespace UserData
