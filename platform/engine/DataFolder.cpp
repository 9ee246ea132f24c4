/*
 * Finds the data folder and reads settings files from it. Root() prefers the path given to SetRoot
 * and otherwise repeats the search on each call, so nothing is cached and a folder that appears
 * later is picked up. LoadSettingsJson builds on Root(), so an override redirects it too.
 */
#include "platform/engine/DataFolder.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"

namespace platform {
namespace {

std::filesystem::path& OverrideRoot() {
    static std::filesystem::path root;
    return root;
}

std::filesystem::path SearchRoot() {
    // An empty variable counts as unset; a set one is taken without checking that the folder
    // exists.
    if (const char* env = std::getenv("SCRAPLINE_DATA"); env != nullptr && *env != '\0') {
        return env;
    }
    const auto exeDir = DataFolder::ExecutableFolder();
    if (!exeDir.empty()) {
        // For a program in /opt/app/bin this tries /opt/app/bin/data, then
        // /opt/app/share/scrapline/data.
        for (const auto& candidate : {exeDir / "data", exeDir.parent_path() / "share" / "scrapline" / "data"}) {
            std::error_code ec;
            if (std::filesystem::is_directory(candidate, ec)) {
                return candidate;
            }
        }
    }
    return SCRAPLINE_SOURCE_DATA_DIR;
}

}  // namespace

bool DataFolder::HasOverride() { return !OverrideRoot().empty(); }

std::filesystem::path DataFolder::ExecutableFolder() {
    std::error_code ec;
    // On Linux this link names the running program's file, whatever the working directory.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

std::filesystem::path DataFolder::Root() {
    if (!OverrideRoot().empty()) {
        return OverrideRoot();
    }
    return SearchRoot();
}

void DataFolder::SetRoot(const std::filesystem::path& root) { OverrideRoot() = root; }

std::optional<nlohmann::ordered_json> DataFolder::LoadSettingsJson(std::string_view typeName) {
    const auto path = Root() / fmt::format("{}.json", typeName);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    try {
        return nlohmann::ordered_json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        Debug::LogError(
            fmt::format("settings asset {} is not valid JSON; treated as missing: {}", path.string(), e.what()));
        return std::nullopt;
    }
}

}  // namespace platform
