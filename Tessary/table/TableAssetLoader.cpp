/*
 * Locates a table's asset file, reads it and hands the text to TableAssetFormat, logging what goes
 * wrong on the way. Load in the header drives the sequence: ReadAsset, then CheckNumberCells on
 * the resulting sheet, then the container's import. Three pieces of state last between calls: the
 * folder override, the names already reported missing, and the kept sheets, which a mutex guards.
 */
#include "Tessary/table/TableAssetLoader.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <set>
#include <system_error>
#include <vector>

#include "Tessary/Singleton/SingletonRegistry.h"
#include "Tessary/table/SheetHeader.h"
#include "Tessary/table/TableAssetFormat.h"
#include "platform/engine/DataFolder.h"

namespace Tessary::Table {
namespace {

// An empty path means no override. The static is created on first use, so it does not depend on
// the order in which other statics are set up.
std::filesystem::path& OverrideRoot() {
    static std::filesystem::path root;
    return root;
}

// Only ASCII letters, digits and underscores pass, whatever the locale. "../x" fails at its first
// dot, and a name with a slash or a drive colon fails too.
bool IsAssetName(std::string_view name) {
    if (name.empty()) return false;
    for (const char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

std::set<std::string>& ReportedMissing() {
    static std::set<std::string> names;
    return names;
}

// The callback given to the singleton registry; once it has run, a table that is still missing is
// logged again.
void ForgetReportedMissing() { ReportedMissing().clear(); }

// An asset file's text and what reading it gave, by path, while sheets are kept.
struct KeptSheet {
    // Compared in full with the file's current text, so an edited file is imported anew without
    // relying on its time stamp.
    std::string text;
    SerializeTableSchema sheet;
    std::vector<std::string> problems;
};

// The mutex covers both the switch and the map, so the two change together.
struct KeptSheets {
    std::mutex mutex;
    bool on = false;
    std::map<std::string, KeptSheet, std::less<>> byPath;
};

KeptSheets& Kept() {
    static KeptSheets kept;
    return kept;
}

void LogProblems(std::string_view name, const std::vector<std::string>& problems) {
    for (const auto& problem : problems) {
        LogEx::E(Log::Table, "The table asset {0} has a broken entry, left out: {1}", std::string(name), problem);
    }
}

// The sheet of an asset's text, or nothing (logged) when the text is not an asset.
std::optional<SerializeTableSchema> Import(std::string_view name, std::string_view text,
                                           std::vector<std::string>& problems) {
    std::string error;
    auto sheet = TableAssetFormat::Read(text, error, problems);
    if (!sheet) LogEx::E(Log::Table, "The table asset {0} cannot be read: {1}", std::string(name), error);
    return sheet;
}

// Whether the cell reads as a number of type N the way the cell readers read it: blanks around it and one
// leading "+" allowed.
template <typename N>
bool Reads(std::string_view cell) {
    // from_chars accepts neither leading blanks nor a plus sign, so both are taken off first.
    cell = SheetHeader::Trim(cell);
    if (!cell.empty() && cell.front() == '+') cell.remove_prefix(1);
    if (cell.empty() || cell.front() == '+') return false;
    N value{};
    const auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    // The whole cell must be used up: "12a" stops at the "a" and fails. A value out of range fails
    // as well, so "3000000000" does not read as an Int but does as a Long.
    return ec == std::errc() && end == cell.data() + cell.size();
}

// Nothing for a column that does not hold a number.
std::optional<bool> NumberFits(BasicFieldType type, std::string_view cell) {
    switch (type) {
        case BasicFieldType::Int: return Reads<int32_t>(cell);
        case BasicFieldType::Long: return Reads<int64_t>(cell);
        case BasicFieldType::ULong: return Reads<uint64_t>(cell);
        case BasicFieldType::Float: return Reads<float>(cell);
        case BasicFieldType::Double: return Reads<double>(cell);
        default: return std::nullopt;
    }
}

}  // namespace

// Worked out afresh on each call, so a changed override or environment variable takes effect at
// the next read.
std::filesystem::path TableAssetLoader::Root() {
    if (!OverrideRoot().empty()) return OverrideRoot();
    // A variable set to empty text counts as not set.
    if (const char* env = std::getenv("SCRAPLINE_TABLES"); env != nullptr && *env != '\0') return env;
    if (const auto exeDir = platform::DataFolder::ExecutableFolder(); !exeDir.empty()) {
        std::error_code ec;
        // With the error code, a folder that cannot be examined counts as absent instead of
        // throwing, and the search goes on.
        if (std::filesystem::is_directory(exeDir / "tables", ec)) return exeDir / "tables";
    }
#ifdef SCRAPLINE_TABLE_ASSET_DIR
    return SCRAPLINE_TABLE_ASSET_DIR;
#else
    return "tables";
#endif
}

void TableAssetLoader::SetRoot(const std::filesystem::path& root) { OverrideRoot() = root; }

std::optional<SerializeTableSchema> TableAssetLoader::ReadAsset(std::string_view name) {
    // Asset names come from generated code; anything else could walk out of the folder.
    if (!IsAssetName(name)) return std::nullopt;
    const auto path = Root() / (std::string(name) + ".json");
    // Binary mode keeps line ends as they are in the file.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // Looked for again on every access: said once, or a missing table would fill the log.
        if (ReportedMissing().insert(std::string(name)).second) {
            // Enrolled along with each newly reported name, so whenever the set holds something,
            // its clearing is registered.
            SingletonRegistry::Enrol(&ForgetReportedMissing);
            LogEx::E(Log::Table, "The table asset {0} is missing ({1}); its table stays empty", std::string(name),
                     path.string());
        }
        return std::nullopt;
    }
    std::ostringstream read;
    read << in.rdbuf();
    std::string text = std::move(read).str();

    KeptSheets& kept = Kept();
    std::unique_lock lock(kept.mutex);
    if (!kept.on) {
        // Nothing shared is used from here on, so parsing runs without the lock. While sheets are
        // kept, the lock is held through the import and until the result has been copied out.
        lock.unlock();
        return ReadAssetText(name, text);
    }
    // The key includes the folder, so assets of the same name under different roots stay apart.
    const std::string key = path.string();
    if (const auto it = kept.byPath.find(key); it != kept.byPath.end() && it->second.text == text) {
        LogProblems(name, it->second.problems);
        return it->second.sheet;
    }
    std::vector<std::string> problems;
    auto sheet = Import(name, text, problems);
    // Must come before the insertion below, which moves the problems away.
    LogProblems(name, problems);
    if (sheet) {
        // The sheet is copied, not moved, because the caller gets its own; changes
        // CheckNumberCells makes to that one do not reach the kept sheet.
        kept.byPath.insert_or_assign(key, KeptSheet{std::move(text), *sheet, std::move(problems)});
    } else {
        // Text that cannot be read also removes the sheet kept from the file's earlier text.
        kept.byPath.erase(key);
    }
    return sheet;
}

void TableAssetLoader::KeepSheets(bool keep) {
    KeptSheets& kept = Kept();
    const std::lock_guard lock(kept.mutex);
    kept.on = keep;
    if (!keep) kept.byPath.clear();
}

std::optional<SerializeTableSchema> TableAssetLoader::ReadAssetText(std::string_view name, std::string_view text) {
    std::vector<std::string> problems;
    auto sheet = Import(name, text, problems);
    LogProblems(name, problems);
    return sheet;
}

// Goes by the types of the row schema, not those stored in the asset. It has to run before the
// import, which copies the cells into rows.
void TableAssetLoader::CheckNumberCells(std::string_view name, const std::vector<FieldInfo>& fields,
                                        SerializeTableSchema& sheet) {
    for (const auto& field : fields) {
        if (field.isList || field.is2DList) continue;
        // Drops one leading underscore just as the container's import does, so both settle on the
        // same column: field "_value" looks for "value".
        const std::string column = field.name.starts_with('_') ? field.name.substr(1) : field.name;
        std::size_t c = 0;
        while (c < sheet.fieldInfos.size() && sheet.fieldInfos[c].name != column) ++c;
        if (c == sheet.fieldInfos.size()) continue;  // the import reports a sheet that lacks a column
        for (auto& row : sheet.rows) {
            // An empty cell reads as the column's default, except in an Int column, whose reader refuses it.
            if (c >= row.datas.size() || (row.datas[c].empty() && field.type != BasicFieldType::Int)) continue;
            // No result means the field is not a number type, and its cells stay untouched. A cell
            // of blanks alone is not empty, so in a number column it is reported and becomes "0".
            const auto fits = NumberFits(field.type, row.datas[c]);
            if (!fits || *fits) continue;
            // Logged before the cell is overwritten, since the message quotes the original text.
            LogEx::E(Log::Table, "The table asset {0}, row {1}, column {2}: \"{3}\" is not a number; read as 0",
                     std::string(name), row.datas.empty() ? std::string() : row.datas[0], column, row.datas[c]);
            row.datas[c] = "0";
        }
    }
}

// The import stops at the first row that does not fit, and Load still returns the table with the
// rows taken before it.
void TableAssetLoader::ReportImportFailure(std::string_view name, int rowsTaken) {
    LogEx::E(Log::Table, "The table asset {0} does not fit its row schema; the rows after the first {1} are left out",
             std::string(name), rowsTaken);
}

}  // namespace Tessary::Table
