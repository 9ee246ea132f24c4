#pragma once

#include <string>
#include <vector>

#include "Tessary/table/FieldInfo.h"

namespace Tessary::Table {

// One data row of an imported sheet: the cell texts of the columns that are kept, key first.
struct SerializeTableSheetRow {
    std::vector<std::string> datas;
};

// One imported sheet: its name, the kept columns (entry 0 is the key column) and its data rows in sheet order.
// This is also the shape of a table's runtime asset.
struct SerializeTableSchema {
    std::string sheetName;
    std::vector<FieldInfo> fieldInfos;
    std::vector<SerializeTableSheetRow> rows;
};

// Every imported sheet of a workbook, in workbook order.
struct SerializeTable {
    std::vector<SerializeTableSchema> sheets;
};

}  // namespace Tessary::Table
