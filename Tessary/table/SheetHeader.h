#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tessary/table/FieldInfo.h"
#include "Tessary/table/SerializeTableSchema.h"

namespace Tessary::Table {

// A sheet as a grid of cell texts: rows in order, each the row's cells in column order. A cell beyond the end of
// a row reads as "", so rows need not be padded to the used area.
using SheetGrid = std::vector<std::vector<std::string>>;

// Reading a sheet's header rows and picking out its data rows. Plain text work with no engine behind it, shared by
// the build-time import and the game.
class SheetHeader {
public:
    static constexpr std::string_view COMMENT = "//";
    static constexpr std::string_view FIELD_NAMES = "DB_FIELD_NAMES";
    static constexpr std::string_view FIELD_TYPES = "DB_FIELD_TYPES";
    static constexpr std::string_view KEY_NAME = "key";

    // Column descriptions from the header rows, by column index.
    static std::map<int, FieldInfo> CreateFieldInfos(const SheetGrid& rows);
    // Applies a type cell ("int", "list_string", "list_enum_WorldType") to a column description.
    static void ReadTypeCell(std::string_view cell, FieldInfo& info);

    // The row key of a grid row when it is a data row or would give a key constant: column A trimmed, unless it is
    // empty, "//" or a header marker.
    static std::optional<std::string> RowKey(const std::vector<std::string>& row);

    // The imported sheet: the kept columns (key first) and the data rows after the header rows, each with one cell
    // per kept column and its key trimmed. Nothing, with the reason in `error`, when a header row is missing.
    static std::optional<SerializeTableSchema> BuildSchema(std::string sheetName, const SheetGrid& rows,
                                                           std::string& error);

    static std::string_view Trim(std::string_view text);
};

}  // namespace Tessary::Table
