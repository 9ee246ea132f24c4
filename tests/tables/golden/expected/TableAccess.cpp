// ===================================
// Tessary Code Gen
// OverWrite : True
// ===================================
// Made from the table sheets at build time; edits here are lost on the next build.
#include "golden/TableAccess.h"

#include "golden/TableChapter.h"
#include "golden/TableLevel.h"

namespace Tessary::Table {

const ::std::vector<::std::pair<const char*, ::Tessary::Table::ITable* (*)()>>& TableAccess::GetAllTables() {
    static const ::std::vector<::std::pair<const char*, ::Tessary::Table::ITable* (*)()>> tables{
        {"TableChapter", []() -> ::Tessary::Table::ITable* { return GetTableChapter(); }},
        {"TableLevel", []() -> ::Tessary::Table::ITable* { return GetTableLevel(); }},
    };
    return tables;
}

}  // namespace Tessary::Table
