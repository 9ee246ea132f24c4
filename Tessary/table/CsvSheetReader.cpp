/*
 * Splits CSV text into rows of cells in one pass over its characters. Characters gather in `cell`,
 * endCell moves that into `row`, and endRow moves the row into the grid; `quoted` decides whether
 * commas and line breaks are text or separators. Rows are not padded, so their lengths can differ.
 */
#include "Tessary/table/CsvSheetReader.h"

#include <utility>

namespace Tessary::Table {

std::optional<SheetGrid> CsvSheetReader::Read(std::string_view text, std::string& error) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    SheetGrid grid;
    std::vector<std::string> row;
    std::string cell;
    bool quoted = false;
    // Tells an unfinished last row from a finished one: "a," ends with an empty cell still to be
    // stored, while "a\n" has nothing left.
    bool rowStarted = false;
    std::size_t line = 1;
    std::size_t quoteLine = 0;

    const auto endCell = [&] {
        row.push_back(std::move(cell));
        // A moved-from string has an unspecified value, so it is emptied before reuse.
        cell.clear();
    };
    const auto endRow = [&] {
        endCell();
        grid.push_back(std::move(row));
        row.clear();
        rowStarted = false;
    };

    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"') {
                // A doubled quote stands for one: the cell "b,""c""" is read as b,"c" and its last
                // quote closes it.
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    cell.push_back('"');
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                // Breaks inside quotes count too, so a later error names the real line of the
                // text.
                if (c == '\n') ++line;
                cell.push_back(c);
            }
            continue;
        }
        switch (c) {
            case '"':
                // Only a quote at the start of a cell opens a quoted cell; elsewhere it is an ordinary character.
                if (cell.empty()) {
                    quoted = true;
                    quoteLine = line;
                } else {
                    cell.push_back(c);
                }
                rowStarted = true;
                break;
            case ',':
                endCell();
                rowStarted = true;
                break;
            case '\r':
                // The CR of a CRLF is dropped and the LF ends the row; a lone CR stays in the
                // cell.
                if (i + 1 < text.size() && text[i + 1] == '\n') break;
                cell.push_back(c);
                rowStarted = true;
                break;
            case '\n':
                endRow();
                ++line;
                break;
            default:
                cell.push_back(c);
                rowStarted = true;
                break;
        }
    }
    if (quoted) {
        error = "line " + std::to_string(quoteLine) + ": a quoted cell is never closed";
        return std::nullopt;
    }
    // Stores a last row that has no line break after it.
    if (rowStarted || !cell.empty()) endRow();
    return grid;
}

}  // namespace Tessary::Table
