#pragma once
// ===================================
// Tessary Code Gen
// OverWrite : True
// ===================================
// Made from the table sheets at build time; edits here are lost on the next build.

#include "Tessary/table/ITableT.h"
#include "rows/TableChapterData.h"

namespace Tessary::Table {

// The rows of the sheet Chapter by key, in sheet order.
class TableChapter : public ::Tessary::Table::ITableT<TableChapterData> {
public:
    Datas& tableDatas() override { return _tableDatas; }

private:
    Datas _tableDatas;
};

}  // namespace Tessary::Table
