#pragma once
// ===================================
// Tessary Code Gen
// OverWrite : True
// ===================================
// Made from the table sheets at build time; edits here are lost on the next build.

#include <string>
#include <utility>
#include <vector>

#include "Tessary/Serialize/SerializeDictionaryString.h"

namespace Tessary::Table {

class ITable;
class TableChapter;
class TableChapterData;
class TableLevel;
class TableLevelData;

// Each table loads at its first lookup, runs Initialize once on every row and stays loaded; a missing
// asset is tried again on the next call. Lookups never throw.
class TableAccess {
public:
    TableAccess() = delete;

    // Every table of the workbook by asset name, in workbook order, each with its loading getter.
    static const ::std::vector<::std::pair<const char*, ::Tessary::Table::ITable* (*)()>>& GetAllTables();

    // Chapter
    static TableChapter* tableTableChapter;
    static TableChapter* GetTableChapter();
    static ::Tessary::SerializeDictionaryString<TableChapterData>* GetTableChapterDictionary();
    static TableChapterData* GetTableChapterData(const ::std::string& key);

    // Level
    static TableLevel* tableTableLevel;
    static TableLevel* GetTableLevel();
    static ::Tessary::SerializeDictionaryString<TableLevelData>* GetTableLevelDictionary();
    static TableLevelData* GetTableLevelData(const ::std::string& key);
    static TableLevelData* GetTableLevelData(int index);

private:
    static ::Tessary::SerializeDictionaryString<TableChapterData>* TableChapterDictionary();
    static ::Tessary::SerializeDictionaryString<TableLevelData>* TableLevelDictionary();
};

}  // namespace Tessary::Table
