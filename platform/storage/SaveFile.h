#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The save-file library: named files of strings in the persistent-data folder (see SaveFileWriter and
// SaveFileReader). Beside each file "<name>.bak" keeps the previous good version, so a file damaged on disk still
// loads as the save before it.
class SaveFile {
public:
    // The folder the names live in: the persistent-data folder unless a test points it elsewhere (empty: back).
    static std::filesystem::path Folder();
    static void SetFolder(const std::filesystem::path& folder);

    // A name is one plain file name: not empty, no folder separators, not "." or "..". Nothing for any other name
    // (logged), so a name from a setting can never reach outside the folder.
    static std::optional<std::filesystem::path> PathFor(std::string_view name);
    static std::optional<std::filesystem::path> BackupPathFor(std::string_view name);

    // Whether the file or its backup is there.
    static bool Exists(std::string_view name);
    // Removes the file and its backup.
    static void Delete(std::string_view name);
    // Renames the file (and its backup) to `asideName`, or to "<asideName>-2", "-3"... when that is taken, and
    // answers the name used; nothing when there was no file or the rename failed (logged).
    static std::optional<std::string> MoveAside(std::string_view name, std::string_view asideName);

    // Whether something that is not a file (a folder, a device, a broken link) stands where the file goes: no save
    // could replace it.
    static bool IsBlocked(std::string_view name);
    // Renames that entry to `asideName` (or "-2", "-3"... as MoveAside does) and answers the name used; the
    // backup stays where it is. Nothing when the path is not blocked or the rename failed (logged).
    static std::optional<std::string> MoveBlockerAside(std::string_view name, std::string_view asideName);

    // Refused above this size: no save of this program comes near it.
    static constexpr size_t MAX_FILE_BYTES = 64u << 20;
};

}  // namespace platform
