/*
 * Turns the text of table cells into typed column values and checks a row schema against a sheet's
 * columns. Numbers are trimmed and must parse as a whole; lists are split at commas by ParserList,
 * vectors and colours first at brackets by ParserListBrackets, and the pieces go through the same
 * number parsers. Text that does not fit gives a fallback or a dropped item instead of stopping.
 * Of the readers defined here, only those for a single vector, colour or asset and GetBoolList use
 * `def`. No state is kept between calls.
 */
#include "Tessary/table/DBHelper.h"

#include <charconv>
#include <cctype>
#include <system_error>

namespace Tessary::Table {
namespace {

std::string_view Trim(std::string_view text) { return SheetHeader::Trim(text); }

// A whole number with an optional sign and blanks around it.
template <typename I>
std::optional<I> ParseInteger(std::string_view text) {
    text = Trim(text);
    // std::from_chars does not accept a leading "+", so one is removed by hand.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    I value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// std::from_chars ignores the locale, so the decimal mark is "." on every machine. "1.5" and "1e3"
// are read, "1.5f" is refused.
template <typename F>
std::optional<F> ParseReal(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    F value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool DBHelperEqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

std::optional<bool> ParseTruth(std::string_view text) {
    text = Trim(text);
    if (DBHelperEqualsIgnoreCase(text, "true")) return true;
    if (DBHelperEqualsIgnoreCase(text, "false")) return false;
    return std::nullopt;
}

// Items that do not parse are left out without a placeholder, so "1,x,3" gives {1, 3} and later
// values move up.
template <typename N, typename Parse>
std::vector<N> NumberList(std::string_view cell, Parse parse) {
    std::vector<N> out;
    for (const auto& item : DBHelper::ParserList(cell)) {
        if (const auto value = parse(item)) out.push_back(*value);
    }
    return out;
}

std::vector<float> FloatItems(std::string_view group) { return NumberList<float>(group, ParseReal<float>); }

// Colour components: whole numbers 0..255, each divided by 255; the others are dropped.
std::vector<float> ColorItems(std::string_view group) {
    std::vector<float> out;
    for (const auto& item : DBHelper::ParserList(group)) {
        const auto value = ParseInteger<int64_t>(item);
        // The range is checked before the division, so results stay within 0 to 1: "51" gives 0.2,
        // while "300" is dropped and the next component takes its place.
        if (value && *value >= 0 && *value <= 255) out.push_back(static_cast<float>(*value) / 255.0f);
    }
    return out;
}

// Lets a group with too few numbers still make a full value: "(1,2)" read as a Vector3 becomes (1,
// 2, 0).
float At(const std::vector<float>& v, std::size_t i) { return i < v.size() ? v[i] : 0.0f; }

// `def` is used only when the cell has no group at all. A group without usable numbers, as in
// "(a,b)", gives zeros instead, and groups after the first are ignored.
template <typename V, typename Make>
V FirstGroup(std::string_view cell, const V& def, Make make) {
    const auto groups = DBHelper::ParserListBrackets(cell);
    if (groups.empty()) return def;
    return make(groups.front());
}

// Each group yields one element, even if none of its items parse, so the result has as many
// elements as the cell has groups.
template <typename V, typename Make>
std::vector<V> EveryGroup(std::string_view cell, Make make) {
    std::vector<V> out;
    for (const auto& group : DBHelper::ParserListBrackets(cell)) out.push_back(make(group));
    return out;
}

platform::Vector2 MakeVector2(std::string_view group) {
    const auto v = FloatItems(group);
    return {At(v, 0), At(v, 1)};
}
platform::Vector3 MakeVector3(std::string_view group) {
    const auto v = FloatItems(group);
    return {At(v, 0), At(v, 1), At(v, 2)};
}
SerializeVector4 MakeVector4(std::string_view group) {
    const auto v = FloatItems(group);
    return {At(v, 0), At(v, 1), At(v, 2), At(v, 3)};
}
// A colour written with three components gets 0 as its fourth, not 1.
SerializeColor MakeColor(std::string_view group) {
    const auto v = ColorItems(group);
    return {At(v, 0), At(v, 1), At(v, 2), At(v, 3)};
}

}  // namespace

// Because empty items are dropped, a position in the result need not be the position in the cell:
// "1,,3" gives two items. Blanks are left for the number parsers to trim.
std::vector<std::string> DBHelper::ParserList(std::string_view cell) {
    std::vector<std::string> items;
    std::size_t start = 0;
    while (start <= cell.size()) {
        const auto comma = cell.find(',', start);
        const auto end = comma == std::string_view::npos ? cell.size() : comma;
        if (end > start) items.emplace_back(cell.substr(start, end - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return items;
}

// Either bracket ends a piece, and pairs are not matched. "(1,2), (3,4)" is cut into "", "1,2", ",
// ", "3,4" and "", of which the second and fourth are kept. "()" gives no group.
std::vector<std::string> DBHelper::ParserListBrackets(std::string_view cell) {
    std::vector<std::string> groups;
    std::size_t start = 0;
    // The extra step at i == cell.size() closes the last piece, so "1,2" without brackets still
    // counts as one group.
    for (std::size_t i = 0; i <= cell.size(); ++i) {
        if (i == cell.size() || cell[i] == '(' || cell[i] == ')') {
            const auto piece = cell.substr(start, i - start);
            // What stands between two groups ("(1,2), (3,4)") separates them and is not a group of its own.
            if (piece.find_first_not_of(" \t,") != std::string_view::npos) groups.emplace_back(piece);
            start = i + 1;
        }
    }
    return groups;
}

// The text is kept exactly as it stands, blanks included; GetAssetObject trims.
std::string DBHelper::GetString(std::string_view cell, const std::string&) { return std::string(cell); }

// An empty cell or a decimal such as "1.5" also fails to parse, so it is logged and read as 0.
int32_t DBHelper::GetInt(std::string_view cell, int32_t) {
    if (const auto value = ParseInteger<int32_t>(cell)) return *value;
    LogEx::E(Log::to, INT_ERROR);
    return 0;
}

// The four readers from here to GetULong fall back to 0 without logging, so a bad cell looks the
// same as a real 0.
float DBHelper::GetFloat(std::string_view cell, float) { return ParseReal<float>(cell).value_or(0.0f); }
double DBHelper::GetDouble(std::string_view cell, double) { return ParseReal<double>(cell).value_or(0.0); }
int64_t DBHelper::GetLong(std::string_view cell, int64_t) { return ParseInteger<int64_t>(cell).value_or(0); }
uint64_t DBHelper::GetULong(std::string_view cell, uint64_t) { return ParseInteger<uint64_t>(cell).value_or(0); }

// Numbers are tried first: "2" is true and "0" is false. Otherwise only the words true and false
// count, in any case, so "yes" gives false.
bool DBHelper::GetBool(std::string_view cell, bool) {
    if (const auto number = ParseInteger<int64_t>(cell)) return *number != 0;
    return ParseTruth(cell).value_or(false);
}

platform::Vector2 DBHelper::GetVector2(std::string_view cell, const platform::Vector2& def) {
    return FirstGroup(cell, def, MakeVector2);
}
platform::Vector3 DBHelper::GetVector3(std::string_view cell, const platform::Vector3& def) {
    return FirstGroup(cell, def, MakeVector3);
}
SerializeVector4 DBHelper::GetVector4(std::string_view cell, const SerializeVector4& def) {
    return FirstGroup(cell, def, MakeVector4);
}
SerializeColor DBHelper::GetColor(std::string_view cell, const SerializeColor& def) {
    return FirstGroup(cell, def, MakeColor);
}

std::string DBHelper::GetAssetObject(std::string_view cell, const std::string& def) {
    const auto path = Trim(cell);
    // A cell of blanks counts as empty here and gives `def`.
    return path.empty() ? def : std::string(path);
}

std::vector<std::string> DBHelper::GetStringList(std::string_view cell, const std::vector<std::string>&) {
    return ParserList(cell);
}
std::vector<int32_t> DBHelper::GetIntList(std::string_view cell, const std::vector<int32_t>&) {
    return NumberList<int32_t>(cell, ParseInteger<int32_t>);
}
std::vector<float> DBHelper::GetFloatList(std::string_view cell, const std::vector<float>&) {
    return NumberList<float>(cell, ParseReal<float>);
}
std::vector<double> DBHelper::GetDoubleList(std::string_view cell, const std::vector<double>&) {
    return NumberList<double>(cell, ParseReal<double>);
}
std::vector<int64_t> DBHelper::GetLongList(std::string_view cell, const std::vector<int64_t>&) {
    return NumberList<int64_t>(cell, ParseInteger<int64_t>);
}
std::vector<uint64_t> DBHelper::GetULongList(std::string_view cell, const std::vector<uint64_t>&) {
    return NumberList<uint64_t>(cell, ParseInteger<uint64_t>);
}

// One integer item switches the whole cell to number mode, where words are dropped: "true,0" adds
// only false. Without an integer the words are read and `def` plays no part.
std::vector<bool> DBHelper::GetBoolList(std::string_view cell, const std::vector<bool>& def) {
    const auto items = ParserList(cell);
    bool anyNumber = false;
    for (const auto& item : items) anyNumber = anyNumber || ParseInteger<int64_t>(item).has_value();
    if (anyNumber) {
        // Integer items are appended to the column's current list, as they always were.
        std::vector<bool> out = def;
        // With `def` {true}, the cell "1,0" gives {true, true, false}.
        for (const auto& item : items) {
            if (const auto number = ParseInteger<int64_t>(item)) out.push_back(*number != 0);
        }
        return out;
    }
    std::vector<bool> out;
    for (const auto& item : items) {
        if (const auto truth = ParseTruth(item)) out.push_back(*truth);
    }
    return out;
}

std::vector<platform::Vector2> DBHelper::GetVector2List(std::string_view cell,
                                                        const std::vector<platform::Vector2>&) {
    return EveryGroup<platform::Vector2>(cell, MakeVector2);
}
std::vector<platform::Vector3> DBHelper::GetVector3List(std::string_view cell,
                                                        const std::vector<platform::Vector3>&) {
    return EveryGroup<platform::Vector3>(cell, MakeVector3);
}
std::vector<SerializeVector4> DBHelper::GetVector4List(std::string_view cell, const std::vector<SerializeVector4>&) {
    return EveryGroup<SerializeVector4>(cell, MakeVector4);
}
std::vector<SerializeColor> DBHelper::GetColorList(std::string_view cell, const std::vector<SerializeColor>&) {
    return EveryGroup<SerializeColor>(cell, MakeColor);
}
std::vector<std::string> DBHelper::GetAssetObjectList(std::string_view cell, const std::vector<std::string>&) {
    std::vector<std::string> out;
    // Trimming comes after empty items are dropped, so an item of blanks stays in the list as an
    // empty string.
    for (const auto& item : ParserList(cell)) out.emplace_back(Trim(item));
    return out;
}

// Walks the columns in index order, which the map guarantees, and pairs each one that is neither
// skipped nor the key with the next schema field.
bool DBHelper::IsScriptColummEquls(const std::vector<FieldInfo>& schemaFields,
                                   const std::map<int, FieldInfo>& columns) {
    std::size_t kept = 0;
    for (const auto& [index, info] : columns) kept += info.skip ? 0 : 1;
    // The extra one is the key column, which the schema does not list: two fields match a sheet
    // with a key, two data columns and any number of skipped ones.
    if (kept != schemaFields.size() + 1) return false;
    std::size_t field = 0;
    for (const auto& [index, info] : columns) {
        if (info.skip || info.name == SheetHeader::KEY_NAME) continue;
        // The count alone does not prove that a key column exists. Three kept columns without a
        // key pass it against two fields, and the third would read past the end.
        if (field >= schemaFields.size()) return false;
        const FieldInfo& f = schemaFields[field];
        // The schema name only has to contain the column name, so a field "m_hp" matches a column
        // "hp". Enum names are compared the same way.
        if (f.name.find(info.name) == std::string::npos) return false;
        if (f.type != info.type || (info.type == BasicFieldType::Enum && f.enumName.find(info.enumName) == std::string::npos)) {
            return false;
        }
        // Checked one way only: a list column needs a list field, but a list field also accepts a
        // single-value column. Plain and two-dimensional lists are not told apart.
        if ((info.isList || info.is2DList) && !(f.isList || f.is2DList)) return false;
        ++field;
    }
    return true;
}

std::string DBHelper::GetDefaultValueForType(BasicFieldType type) {
    const int v = static_cast<int>(type);
    const auto has = [v](BasicFieldType flag) {
        const int f = static_cast<int>(flag);
        // All bits of the flag must be present: for Enum, 10 & 8 is 8, so it takes the String
        // branch, while Int (2) has no such bit and ends at "0".
        return (v & f) == f;
    };
    if (has(BasicFieldType::Vector2)) return "(0,0)";
    if (has(BasicFieldType::Vector3)) return "(0,0,0)";
    if (has(BasicFieldType::Vector4) || has(BasicFieldType::Color)) return "(0,0,0,0)";
    if (has(BasicFieldType::String) || IsAssetType(type)) return "";
    return "0";
}

}  // namespace Tessary::Table
