#include "Tessary/table/TableAssetLoader.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "Tessary/table/TableAssetFormat.h"
#include "platform/engine/DataFolder.h"

namespace Tessary::Table {
namespace {

std::filesystem::path& OverrideRoot() {
    static std::filesystem::path root;
    return root;
}

bool IsAssetName(std::string_view name) {
    if (name.empty()) return false;
    for (const char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

}  // namespace

std::filesystem::path TableAssetLoader::Root() {
    if (!OverrideRoot().empty()) return OverrideRoot();
    if (const char* env = std::getenv("SCRAPLINE_TABLES"); env != nullptr && *env != '\0') return env;
    if (const auto exeDir = platform::DataFolder::ExecutableFolder(); !exeDir.empty()) {
        std::error_code ec;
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
    std::ifstream in(Root() / (std::string(name) + ".json"), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return ReadAssetText(name, text.str());
}

std::optional<SerializeTableSchema> TableAssetLoader::ReadAssetText(std::string_view name, std::string_view text) {
    std::string error;
    std::vector<std::string> problems;
    auto sheet = TableAssetFormat::Read(text, error, problems);
    if (!sheet) {
        LogEx::E(Log::Table, "The table asset {0} cannot be read: {1}", std::string(name), error);
        return std::nullopt;
    }
    for (const auto& problem : problems) {
        LogEx::E(Log::Table, "The table asset {0} has a broken entry, left out: {1}", std::string(name), problem);
    }
    return sheet;
}

void TableAssetLoader::ReportImportFailure(std::string_view name, int rowsTaken) {
    LogEx::E(Log::Table, "The table asset {0} does not fit its row schema; the rows after the first {1} are left out",
             std::string(name), rowsTaken);
}

}  // namespace Tessary::Table
