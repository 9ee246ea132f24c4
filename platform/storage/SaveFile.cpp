/*
 * Maps plain save names to paths in one folder and treats a save as a main file with a ".bak"
 * beside it. Names go through PathFor, which refuses anything that could lead out of the folder,
 * and the other functions give up when it does. A save counts as existing when either of its two
 * files does, so deleting and moving aside deal with both. The move functions look for a free name
 * first and return the one they settled on.
 */
#include "platform/storage/SaveFile.h"

#include <system_error>

#include <fmt/format.h>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/storage/AtomicFile.h"

namespace platform {
namespace {

std::filesystem::path& FolderOverride() {
    static std::filesystem::path folder;
    return folder;
}

// Both slash kinds are refused on every platform, and a NUL is refused because system calls would
// end the path there.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

bool IsFile(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// Any entry at all, a dangling link included: a name in use for a file, a folder or anything else.
bool IsTaken(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

bool IsNameTaken(std::string_view name) {
    const auto path = SaveFile::PathFor(name);
    // A refused name counts as taken. The backup's name must be free too, since a rename could
    // replace a file already there.
    return !path || IsTaken(*path) || IsTaken(*SaveFile::BackupPathFor(name));
}

}  // namespace

std::filesystem::path SaveFile::Folder() {
    // An empty override means the default folder, so SetFolder with an empty path goes back to it.
    return FolderOverride().empty() ? Application::persistentDataPath() : FolderOverride();
}

void SaveFile::SetFolder(const std::filesystem::path& folder) { FolderOverride() = folder; }

std::optional<std::filesystem::path> SaveFile::PathFor(std::string_view name) {
    if (!IsPlainName(name)) {
        Debug::LogError(fmt::format("save file name refused: \"{}\"", name));
        return std::nullopt;
    }
    return Folder() / std::string(name);
}

std::optional<std::filesystem::path> SaveFile::BackupPathFor(std::string_view name) {
    auto path = PathFor(name);
    if (path) *path += ".bak";
    return path;
}

bool SaveFile::Exists(std::string_view name) {
    const auto path = PathFor(name);
    return path && (IsFile(*path) || IsFile(*BackupPathFor(name)));
}

void SaveFile::Delete(std::string_view name) {
    const auto path = PathFor(name);
    if (!path) return;
    std::error_code ec;
    std::filesystem::remove(*path, ec);
    std::filesystem::remove(*BackupPathFor(name), ec);
    std::filesystem::remove(AtomicFile::TemporaryPathFor(*path), ec);
}

std::optional<std::string> SaveFile::MoveAside(std::string_view name, std::string_view asideName) {
    const auto path = PathFor(name);
    // The aside name is checked before the search below: a refused one would count as taken at
    // every number and the loop would find no free name.
    if (!path || !PathFor(asideName) || !Exists(name)) return std::nullopt;
    std::string chosen(asideName);
    // With "old" and "old-2" in use the result is "old-3"; the first number tried is 2.
    for (int n = 2; IsNameTaken(chosen); ++n) chosen = fmt::format("{}-{}", asideName, n);
    const auto aside = *PathFor(chosen);
    std::error_code ec;
    // The main file may be missing when only the backup is left.
    if (IsFile(*path)) {
        std::filesystem::rename(*path, aside, ec);
        // Stopping here leaves the backup beside the main file that could not be moved.
        if (ec) {
            Debug::LogError(fmt::format("cannot move {} aside: {}", path->string(), ec.message()));
            return std::nullopt;
        }
    }
    if (const auto backup = *BackupPathFor(name); IsFile(backup)) {
        std::filesystem::rename(backup, *BackupPathFor(chosen), ec);
        if (ec) Debug::LogError(fmt::format("cannot move {} aside: {}", backup.string(), ec.message()));
    }
    return chosen;
}

bool SaveFile::IsBlocked(std::string_view name) {
    const auto path = PathFor(name);
    // True for a folder or a dangling link under the save's name, but not for a link that leads to
    // a regular file.
    return path && IsTaken(*path) && !IsFile(*path);
}

std::optional<std::string> SaveFile::MoveBlockerAside(std::string_view name, std::string_view asideName) {
    if (!IsBlocked(name) || !PathFor(asideName)) return std::nullopt;
    std::string chosen(asideName);
    for (int n = 2; IsNameTaken(chosen); ++n) chosen = fmt::format("{}-{}", asideName, n);
    const auto path = *PathFor(name);
    std::error_code ec;
    // Moves the entry itself: a folder goes with its contents, a link without its target. The
    // save's backup stays where it is.
    std::filesystem::rename(path, *PathFor(chosen), ec);
    if (ec) {
        Debug::LogError(fmt::format("cannot move {} aside: {}", path.string(), ec.message()));
        return std::nullopt;
    }
    return chosen;
}

}  // namespace platform
