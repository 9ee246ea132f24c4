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
#include "golden/TableChapter.h"

namespace Tessary::Table {
namespace {

::std::unique_ptr<TableChapter> ownedTableChapter;

// Joins the shared reset, so each test starts with the table unloaded.
void ResetTableChapter() {
    TableAccess::tableTableChapter = nullptr;
    ownedTableChapter.reset();
}

}  // namespace

TableChapter* TableAccess::tableTableChapter = nullptr;

TableChapter* TableAccess::GetTableChapter() {
    if (tableTableChapter == nullptr) {
        ::Tessary::SingletonRegistry::Enrol(&ResetTableChapter);
        // The cache is set before the rows initialise, so a row that looks into its own table finds it.
        tableTableChapter = ::Tessary::Table::TableAssetLoader::Load<TableChapter>("TableChapter", ownedTableChapter);
        if (tableTableChapter != nullptr) {
            for (auto& entry : tableTableChapter->tableDatas()) entry.second.Initialize();
        }
    }
    return tableTableChapter;
}

::Tessary::SerializeDictionaryString<TableChapterData>* TableAccess::TableChapterDictionary() {
    TableChapter* table = GetTableChapter();
    return table == nullptr ? nullptr : &table->tableDatas();
}

::Tessary::SerializeDictionaryString<TableChapterData>* TableAccess::GetTableChapterDictionary() { return TableChapterDictionary(); }

TableChapterData* TableAccess::GetTableChapterData(const ::std::string& key) {
    ::Tessary::SerializeDictionaryString<TableChapterData>* datas = TableChapterDictionary();
    if (datas == nullptr) return nullptr;
    if (const auto it = datas->find(key); it != datas->end()) return &it->second;
    ::platform::Debug::LogWarning("Not Find TableChapterData // KeyName : " + key);
    return nullptr;
}

}  // namespace Tessary::Table
