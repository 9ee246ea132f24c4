#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

// Replaces a file so that a crash at any moment leaves either the old contents or the new ones, never half a
// file: the new contents go to a temporary file beside the target, are flushed to disk, and are then renamed over
// the target. The two steps are public so that a test can stop between them, as a crash would.
class AtomicFile {
public:
    // Writes the whole replacement in one go; false (and a logged error) when any step fails, the old file intact.
    static bool Write(const std::filesystem::path& target, std::string_view contents);

    // Step one: the contents in the temporary file, on disk. Its path, or nothing when it failed (logged).
    static std::optional<std::filesystem::path> WriteTemporary(const std::filesystem::path& target,
                                                               std::string_view contents);
    // Step two: the temporary renamed over the target and the folder's entry flushed.
    static bool Commit(const std::filesystem::path& temporary, const std::filesystem::path& target);

    // Where step one writes: "<target>.tmp". A stray one left by a crash is simply overwritten next time.
    static std::filesystem::path TemporaryPathFor(const std::filesystem::path& target);
};

}  // namespace platform
