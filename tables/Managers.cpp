/*
 * Looks up manager rows by key and lists manager keys by scanning the table. The getters that take
 * a key fetch the row first and fall back to a neutral value when there is none; names then go
 * through the language lookup and sprites through the resource manager. Two lists live in one
 * shared state: the graded one is a scratch buffer, while the lists by world type are kept until
 * Reset. Both leave out rows that are not valid.
 */
#include "tables/Managers.h"

#include <map>

#include "Tessary/Log/LogEx.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "Tessary/Text/StringEx.h"
#include "flow/ResourceManager.h"
#include "tables/FactoryNames.h"
#include "tables/TableManagersData.h"
#include "tables/TableSpineData.h"
#include "tables/generated/TablesSpine.h"

namespace Tables::Managers {

using Tessary::Table::TableManagersData;
namespace {

// _grades holds only the result of the latest graded query; _managers keeps one finished list per
// world type that was asked for.
struct Cache {
    std::vector<std::string> _grades;
    std::map<WorldType, std::vector<std::string>> _managers;
};

Cache& State() {
    static Cache cache;
    return cache;
}

// Assigning a fresh Cache empties both lists, so references handed out earlier must not be used
// after it.
void Reset() { State() = Cache{}; }

}  // namespace

// The returned reference is to the shared buffer: a second call changes what the first caller
// sees, so copy the keys if they must outlast another query.
const std::vector<std::string>& GetManagers(int grade, FactoryType ftype, WorldType wtype) {
    // Refilled on every call, so it needs no reset of its own.
    auto& list = State()._grades;
    list.clear();
    for (const auto& [key, row] : datas()) {
        if (!row.IsValid() || row.grade() != grade || row.worldType() != wtype) continue;
        // None works as a wildcard here, so rows of different factory types can end up in one
        // result.
        if (ftype != FactoryType::None && row.factoryType() != ftype) continue;
        list.push_back(key);
    }
    return list;
}

// Scans the table once per world type and then answers from the map. Adding another world type
// does not move the stored lists, since std::map keeps its elements in place, so references stay
// good until Reset.
const std::vector<std::string>& GetManagers(WorldType wType) {
    auto& managers = State()._managers;
    if (const auto found = managers.find(wType); found != managers.end()) return found->second;
    // Enrolled only on the path that fills the cache; a hit returns above without touching the
    // registry.
    Tessary::SingletonRegistry::Enrol(&Reset);
    std::vector<std::string> keys;
    for (const auto& [key, row] : datas()) {
        if (row.IsValid() && row.worldType() == wType) keys.push_back(key);
    }
    return managers.emplace(wType, std::move(keys)).first->second;
}

// Counts valid rows only, and fills the cache for that world type if it was not asked for before.
int GetTotalManagerKindCount(WorldType worldType) { return static_cast<int>(GetManagers(worldType).size()); }

int GetGrade(const std::string& key) {
    const TableManagersData* row = Get(key);
    return row ? row->grade() : 0;
}

FactoryType GetManagerFacType(const std::string& key) {
    const TableManagersData* row = Get(key);
    return row ? row->factoryType() : FactoryType::None;
}

std::string GetPetKey(const std::string& mankey) {
    const TableManagersData* row = Get(mankey);
    return row ? row->petKey() : std::string();
}

// None has two sources: the key has no row, or the row carries no stat of that type, as when Third
// is asked of a manager with only Main and Sub.
STAT GetStatKind(const std::string& key, ManagerStatType type) {
    const TableManagersData* row = Get(key);
    if (row == nullptr) return STAT::None;
    const auto found = row->statDatas.find(type);
    return found == row->statDatas.end() ? STAT::None : found->second.statKind;
}

std::string GetManagerName(const std::string& manKey) {
    const TableManagersData* row = Get(manKey);
    return row ? StringEx::ToLang(row->nameKey()) : std::string();
}

std::string GetFactoryTypeName(const std::string& key) {
    const TableManagersData* row = Get(key);
    return row ? FactoryNames::ManagerTypeName(row->factoryType()) : std::string();
}

const ISprite* GetFrameSprite(const std::string& key) {
    const TableManagersData* row = Get(key);
    return row ? ResourceManager::In()->GetSprite(row->spriteFrame()) : nullptr;
}

const ISprite* GetInnerFrameSprite(const std::string& key) {
    const TableManagersData* row = Get(key);
    return row ? ResourceManager::In()->GetSprite(row->spriteInnerFrame()) : nullptr;
}

const ISprite* GetTypeSprite(const std::string& key) {
    const TableManagersData* row = Get(key);
    return row ? ResourceManager::In()->GetSprite(row->spriteTypeIcon()) : nullptr;
}

const ISprite* GetManagerSprite(const std::string& key) {
    const TableManagersData* row = Get(key);
    return row ? ResourceManager::In()->GetSprite(row->spritePicture()) : nullptr;
}

// Takes two lookups, manager row to Spine row, and either one may fail. The asset is requested by
// the Spine row's name and path, not by the manager's key.
const ISkeletonAsset* GetSpineData(const std::string& key) {
    const TableManagersData* row = Get(key);
    if (row == nullptr) return nullptr;
    const Tessary::Table::TableSpineData* spine = Tables::Spine::Get(row->spineKey());
    if (spine == nullptr) return nullptr;
    return ResourceManager::In()->GetSpineSkeletonAssetData(spine->skeletonAssetDataName(), spine->path());
}

// The popup background of a grade; any other grade is warned about and asks for a sprite of no name.
const ISprite* GetPopupBackgroundSprite(int grade) {
    switch (grade) {
        case 3:
            return ResourceManager::In()->GetSprite("Bg_Manager_Legend");
        case 2:
            return ResourceManager::In()->GetSprite("Bg_Manager_Epic");
        case 1:
            return ResourceManager::In()->GetSprite("Bg_Manager_Rare");
        default:
            LogEx::W(Log::to, "잘못된 등급");
            return ResourceManager::In()->GetSprite("");
    }
}

// The grade comes from the row, so a manager of grade 3 gets "Bg_Manager_Legend"; a missing row
// gives null without reaching the grade warning.
const ISprite* GetManagerPopupBackgroundSprite(const std::string& key) {
    const TableManagersData* row = Get(key);
    return row ? GetPopupBackgroundSprite(row->grade()) : nullptr;
}

}  // namespace Tables::Managers
