/*
 * Turns a sheet's grid of cell texts into a schema in two passes over the same rows. KindOf sorts
 * rows by their first cell alone; CreateFieldInfos merges the name row and the type row into one
 * description per column, and BuildSchema keeps the wanted columns and copies the rows below both
 * headers. The two header rows may come in either order. No state is held between calls.
 */
#include "Tessary/table/SheetHeader.h"

#include <utility>

namespace Tessary::Table {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// The search resumes where the last piece was cut out, so an empty part would match there forever;
// callers must pass some text.
std::string RemoveAll(std::string text, std::string_view part) {
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
    return text;
}

enum class RowKind { Empty, Comment, Names, Types, Other };

// Markers must match exactly once blanks are trimmed. Empty means a row without cells; a row whose
// first cell is blank is Other, and RowKey turns it away later.
RowKind KindOf(const std::vector<std::string>& row) {
    if (row.empty()) return RowKind::Empty;
    const auto a = SheetHeader::Trim(row[0]);
    if (a == SheetHeader::COMMENT) return RowKind::Comment;
    if (a == SheetHeader::FIELD_NAMES) return RowKind::Names;
    if (a == SheetHeader::FIELD_TYPES) return RowKind::Types;
    return RowKind::Other;
}

}  // namespace

// The result points into the caller's text, so it must not outlive that text.
std::string_view SheetHeader::Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

void SheetHeader::ReadTypeCell(std::string_view cell, FieldInfo& info) {
    std::string rest(Trim(cell));
    if (rest.starts_with("list_")) {
        info.isList = true;
        rest.erase(0, 5);
    } else if (rest.starts_with("list2d_")) {
        info.is2DList = true;
        rest.erase(0, 7);
    }
    // An enum returns before the name lookup, which keeps isCustom false. For example,
    // "list_enum_WorldType" loses "list_" above, then gives type Enum with enumName "WorldType"
    // and isList set.
    if (rest.find("enum_") != std::string::npos) {
        info.enumName = RemoveAll(rest, "enum_");
        info.type = BasicFieldType::Enum;
        return;
    }
    info.type = BasicFieldTypeFromName(rest);
    if (info.type == BasicFieldType::Undefined) info.isCustom = true;
}

std::map<int, FieldInfo> SheetHeader::CreateFieldInfos(const SheetGrid& rows) {
    std::map<int, FieldInfo> infos;
    bool seenNames = false;
    bool seenTypes = false;
    for (const auto& row : rows) {
        // Tested before the row is read, so the second header row is still taken in and the data
        // rows below it are not.
        if (seenNames && seenTypes) break;
        const RowKind kind = KindOf(row);
        if (kind == RowKind::Empty || kind == RowKind::Comment) continue;
        for (std::size_t i = 0; i < row.size(); ++i) {
            const int column = static_cast<int>(i);
            const auto cell = Trim(row[i]);
            if (kind == RowKind::Names) {
                FieldInfo& info = infos[column];
                // Column 0 holds the row marker itself, so its name and type are fixed instead of
                // read from the cell.
                if (column == 0) {
                    info.name = KEY_NAME;
                    info.skip = false;
                } else if (cell.empty()) {
                    // Nothing clears this flag again outside column 0, so one blank header cell is
                    // enough to drop the column, even if the other header row fills it.
                    info.skip = true;
                } else {
                    info.name = cell;
                }
            } else if (kind == RowKind::Types) {
                FieldInfo& info = infos[column];
                if (column == 0) {
                    info.type = BasicFieldType::String;
                    info.skip = false;
                } else if (cell.empty()) {
                    info.skip = true;
                } else {
                    ReadTypeCell(cell, info);
                }
            } else if (!seenNames && !seenTypes) {
                // Above the first header row, a "//" cell comments out its column. Column 0 cannot
                // get here with that text, because the whole row would then be a comment.
                if (cell == COMMENT) infos[column].skip = true;
            }
        }
        if (kind == RowKind::Names) seenNames = true;
        if (kind == RowKind::Types) seenTypes = true;
    }
    return infos;
}

std::optional<std::string> SheetHeader::RowKey(const std::vector<std::string>& row) {
    // Other also guarantees at least one cell, which makes row[0] below valid.
    if (KindOf(row) != RowKind::Other) return std::nullopt;
    const auto key = Trim(row[0]);
    if (key.empty()) return std::nullopt;
    return std::string(key);
}

std::optional<SerializeTableSchema> SheetHeader::BuildSchema(std::string sheetName, const SheetGrid& rows,
                                                             std::string& error) {
    bool seenNames = false;
    bool seenTypes = false;
    std::size_t firstData = rows.size();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const RowKind kind = KindOf(rows[r]);
        seenNames = seenNames || kind == RowKind::Names;
        seenTypes = seenTypes || kind == RowKind::Types;
        if (seenNames && seenTypes) {
            firstData = r + 1;
            break;
        }
    }
    if (!seenNames || !seenTypes) {
        // With both header rows missing, the message names the field name row.
        error = std::string("the sheet has no ") + std::string(seenNames ? FIELD_TYPES : FIELD_NAMES) + " row";
        return std::nullopt;
    }

    SerializeTableSchema schema;
    schema.sheetName = std::move(sheetName);
    std::vector<std::size_t> kept;
    for (auto& [column, info] : CreateFieldInfos(rows)) {
        // Only column 0 may be called "key"; a second column of that name would make lookup by
        // name ambiguous.
        if (info.skip || (column != 0 && info.name == KEY_NAME)) continue;
        // kept runs parallel to fieldInfos and to each row's cells. With column 1 skipped, kept is
        // {0, 2}, and grid cell 2 lands in datas[1].
        kept.push_back(static_cast<std::size_t>(column));
        schema.fieldInfos.push_back(std::move(info));
    }
    for (std::size_t r = firstData; r < rows.size(); ++r) {
        const auto key = RowKey(rows[r]);
        // Comments, rows without a key and repeated header rows are passed over here. Rows with
        // equal keys all stay; the container's import takes the first.
        if (!key) continue;
        SerializeTableSheetRow row;
        row.datas.reserve(kept.size());
        for (const std::size_t column : kept) {
            if (column == 0) {
                row.datas.push_back(*key);
            } else {
                row.datas.push_back(column < rows[r].size() ? rows[r][column] : std::string());
            }
        }
        schema.rows.push_back(std::move(row));
    }
    return schema;
}

}  // namespace Tessary::Table
