#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace platform {

// Where the authored data lives: $SCRAPLINE_DATA when set, else a "data" folder beside the program or in its
// install's share folder, else the source tree's data folder (so the build tree runs as it is).
class DataFolder {
public:
    static std::filesystem::path Root();
    // Overrides the root (tests point it at a temporary folder); an empty path restores the search.
    static void SetRoot(const std::filesystem::path& root);
    static bool HasOverride();
    // The folder holding the running program; empty when it cannot be told.
    static std::filesystem::path ExecutableFolder();

    // Reads data/<typeName>.json. A missing file answers nothing quietly; a broken one logs an error and answers
    // nothing, so the caller falls back to defaults and tries again on its next access.
    static std::optional<nlohmann::ordered_json> LoadSettingsJson(std::string_view typeName);
};

}  // namespace platform
