/*
 * Converts an imported sheet to JSON text and back. Write lets the library escape each value but
 * lays out the lines itself. Read measures the nesting before parsing, then separates two kinds of
 * trouble: a fault in the asset's overall shape returns nothing with an error, while a bad entry
 * is noted in the problems list and reading goes on.
 */
#include "Tessary/table/TableAssetFormat.h"

#include <nlohmann/json.hpp>

namespace Tessary::Table {
namespace {

using Json = nlohmann::ordered_json;

// Deeper documents are refused before they are built, so a hostile asset cannot exhaust the stack.
constexpr int MAX_DEPTH = 8;

// Only counts brackets outside strings; whether they pair up is left to the parser. A normal asset
// reaches depth 3 (object, list, entry), and a ninth open level is refused.
bool WithinDepth(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // The character after a backslash is stepped over, so an escaped quote does not end
            // the string and brackets after it are not counted.
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MAX_DEPTH) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

// A member that is absent or of another type reads as empty text, so it is not reported as a
// problem.
std::string TextMember(const Json& object, const char* name) {
    const auto it = object.find(name);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Only a JSON true counts; a missing member, a number or the text "true" reads as false.
bool FlagMember(const Json& object, const char* name) {
    const auto it = object.find(name);
    return it != object.end() && it->is_boolean() && it->get<bool>();
}

}  // namespace

// Texts must be valid UTF-8, since dump throws on anything else.
std::string TableAssetFormat::Write(const SerializeTableSchema& sheet) {
    Json fields = Json::array();
    for (const auto& info : sheet.fieldInfos) {
        // The ordered JSON type keeps the members in this order, so equal sheets give equal text.
        // The skip flag is not written, and columns read back have it false.
        fields.push_back(Json{{"name", info.name},
                              {"type", std::string(BasicFieldTypeName(info.type))},
                              {"enumName", info.enumName},
                              {"isList", info.isList},
                              {"is2DList", info.is2DList},
                              {"isCustom", info.isCustom}});
    }
    Json rows = Json::array();
    for (const auto& row : sheet.rows) rows.push_back(row.datas);
    const Json asset{{"sheetName", sheet.sheetName}, {"fieldInfos", std::move(fields)}, {"rows", std::move(rows)}};
    // One row a line keeps the asset readable and its diffs small.
    std::string out = "{\"sheetName\": " + asset["sheetName"].dump() + ",\n \"fieldInfos\": [";
    // The separator goes before each entry, so the last one has no trailing comma and an empty
    // list comes out as "[]".
    for (std::size_t i = 0; i < asset["fieldInfos"].size(); ++i) {
        out += (i == 0 ? "\n  " : ",\n  ") + asset["fieldInfos"][i].dump();
    }
    out += "],\n \"rows\": [";
    for (std::size_t i = 0; i < asset["rows"].size(); ++i) {
        out += (i == 0 ? "\n  " : ",\n  ") + asset["rows"][i].dump();
    }
    out += "]}\n";
    return out;
}

// Problems are appended to what the caller's list already holds, and error is set only when
// nothing is returned.
std::optional<SerializeTableSchema> TableAssetFormat::Read(std::string_view text, std::string& error,
                                                           std::vector<std::string>& problems) {
    if (!WithinDepth(text)) {
        error = "the asset nests too deeply";
        return std::nullopt;
    }
    // The last argument turns exceptions off; malformed text comes back as a discarded value,
    // which the next test catches.
    const Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "the asset is not a JSON object";
        return std::nullopt;
    }
    const auto fields = json.find("fieldInfos");
    const auto rows = json.find("rows");
    if (fields == json.end() || !fields->is_array() || rows == json.end() || !rows->is_array()) {
        error = "the asset has no \"fieldInfos\" or \"rows\" list";
        return std::nullopt;
    }

    SerializeTableSchema sheet;
    sheet.sheetName = TextMember(json, "sheetName");
    for (std::size_t i = 0; i < fields->size(); ++i) {
        const Json& entry = (*fields)[i];
        if (!entry.is_object()) {
            problems.push_back("column " + std::to_string(i) + " is not an object");
            // Keep the position so the cells still line up with their columns.
            sheet.fieldInfos.emplace_back();
            continue;
        }
        FieldInfo info;
        info.name = TextMember(entry, "name");
        const std::string type = TextMember(entry, "type");
        // In the asset an enum column is the word "Enum" with the enum's name in its own member,
        // unlike the "enum_" prefix of a sheet's type cell.
        info.type = type == "Enum" ? BasicFieldType::Enum : BasicFieldTypeFromName(type);
        info.enumName = TextMember(entry, "enumName");
        info.isList = FlagMember(entry, "isList");
        info.is2DList = FlagMember(entry, "is2DList");
        info.isCustom = FlagMember(entry, "isCustom");
        sheet.fieldInfos.push_back(std::move(info));
    }
    for (std::size_t r = 0; r < rows->size(); ++r) {
        const Json& entry = (*rows)[r];
        // An empty list is refused because a row needs at least its key cell. The cell count is
        // not compared with the columns here; the import deals with short and long rows.
        bool ok = entry.is_array() && !entry.empty();
        SerializeTableSheetRow row;
        if (ok) {
            row.datas.reserve(entry.size());
            for (const auto& cell : entry) {
                if (!cell.is_string()) {
                    // One cell that is not text drops the whole row: ["A", 1] adds nothing to the
                    // sheet, since the half-filled row is local to this pass.
                    ok = false;
                    break;
                }
                row.datas.push_back(cell.get<std::string>());
            }
        }
        if (!ok) {
            // The number is the entry's zero-based place in the asset's list, so rows dropped
            // earlier do not shift it.
            problems.push_back("row " + std::to_string(r) + " is not a list of texts");
            continue;
        }
        sheet.rows.push_back(std::move(row));
    }
    return sheet;
}

}  // namespace Tessary::Table
