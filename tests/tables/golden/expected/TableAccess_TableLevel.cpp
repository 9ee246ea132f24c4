// ===================================
// Tessary Code Gen
// OverWrite : True
// ===================================
// Made from the table sheets at build time; edits here are lost on the next build.
#include "golden/TableAccess.h"

#include <memory>

#include "Tessary/Singleton/SingletonRegistry.h"
#include "Tessary/table/TableAssetLoader.h"
#include "platform/engine/Debug.h"
#include "golden/TableLevel.h"

namespace Tessary::Table {
namespace {

::std::unique_ptr<TableLevel> ownedTableLevel;

// Joins the shared reset, so each test starts with the table unloaded.
void ResetTableLevel() {
    TableAccess::tableTableLevel = nullptr;
    ownedTableLevel.reset();
}

}  // namespace

TableLevel* TableAccess::tableTableLevel = nullptr;

TableLevel* TableAccess::GetTableLevel() {
    if (tableTableLevel == nullptr) {
        ::Tessary::SingletonRegistry::Enrol(&ResetTableLevel);
        // The cache is set before the rows initialise, so a row that looks into its own table finds it.
        tableTableLevel = ::Tessary::Table::TableAssetLoader::Load<TableLevel>("TableLevel", ownedTableLevel);
        if (tableTableLevel != nullptr) {
            for (auto& entry : tableTableLevel->tableDatas()) entry.second.Initialize();
        }
    }
    return tableTableLevel;
}

::Tessary::SerializeDictionaryString<TableLevelData>* TableAccess::TableLevelDictionary() {
    TableLevel* table = GetTableLevel();
    return table == nullptr ? nullptr : &table->tableDatas();
}

::Tessary::SerializeDictionaryString<TableLevelData>* TableAccess::GetTableLevelDictionary() { return TableLevelDictionary(); }

TableLevelData* TableAccess::GetTableLevelData(const ::std::string& key) {
    ::Tessary::SerializeDictionaryString<TableLevelData>* datas = TableLevelDictionary();
    if (datas == nullptr) return nullptr;
    if (const auto it = datas->find(key); it != datas->end()) return &it->second;
    return nullptr;
}

// Rows by position come from the stored value list, which a loaded table no longer keeps.
TableLevelData* TableAccess::GetTableLevelData(int) {
    (void)GetTableLevel();
    return nullptr;
}

}  // namespace Tessary::Table
