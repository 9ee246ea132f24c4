// ===================================
// Tessary Code Gen
// OverWrite : True
// ===================================
// Made from the table sheets at build time; edits here are lost on the next build.
#include "golden/TablesChapter.h"

#include "Tessary/Log/LogEx.h"

namespace Tables::Chapter {

::Tessary::Table::TableChapter* Db() { return ::Tessary::Table::TableAccess::GetTableChapter(); }

::Tessary::SerializeDictionaryString<::Tessary::Table::TableChapterData>& datas() {
    static ::Tessary::SerializeDictionaryString<::Tessary::Table::TableChapterData> none;
    ::Tessary::Table::TableChapter* db = Db();
    return db == nullptr ? none : db->tableDatas();
}

::Tessary::Table::TableChapterData* Get(const ::std::string& key) {
    ::Tessary::Table::TableChapterData* row = ::Tessary::Table::TableAccess::GetTableChapterData(key);
    if (row == nullptr) ::LogEx::E(::Log::Table, "Table Key Error Or Data was not Bind " + key);
    return row;
}

}  // namespace Tables::Chapter
