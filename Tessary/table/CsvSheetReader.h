#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Tessary/table/SheetHeader.h"

namespace Tessary::Table {

// Reads a sheet saved as UTF-8 CSV with standard quoting: cells separated by ",", rows by LF or CRLF, a cell in
// double quotes may hold commas, line breaks and doubled quotes. A leading byte-order mark is dropped.
class CsvSheetReader {
public:
    // The grid, or nothing with the reason (and its line) in `error` when a quoted cell never ends.
    static std::optional<SheetGrid> Read(std::string_view text, std::string& error);
};

}  // namespace Tessary::Table
