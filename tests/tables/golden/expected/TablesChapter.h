#pragma once
// ===================================
// Tessary Code Gen
// OverWrite : True
// ===================================
// Made from the table sheets at build time; edits here are lost on the next build.

#include <string>

#include "golden/TableAccess.h"
#include "golden/TableChapter.h"

// The generated half of the wrapper: write nothing here. The table's own operations go in the
// hand-written half, which reopens this namespace.
namespace Tables::Chapter {

::Tessary::Table::TableChapter* Db();
// The rows in sheet order; empty while the table cannot be loaded.
::Tessary::SerializeDictionaryString<::Tessary::Table::TableChapterData>& datas();
// The row, or null with the table error logged.
::Tessary::Table::TableChapterData* Get(const ::std::string& key);

}  // namespace Tables::Chapter
