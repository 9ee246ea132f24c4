/*
 * Puts new contents in place through a sibling temporary file that is written, flushed and closed
 * before being renamed over the target. Write chains the two steps and reaches the rename only
 * when the first one gave back a path. A step that fails once the temporary file exists tries to
 * remove it and logs the system's error text.
 */
#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fmt/format.h>

#include "platform/engine/Debug.h"

namespace platform {
namespace {

std::string ErrnoText() { return std::strerror(errno); }

// One write call may take fewer bytes than asked: if 4 of 10 go out, the view shrinks to the
// remaining 6 and the loop goes on. An interrupted call is simply retried.
bool WriteAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const auto written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        contents.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// The rename itself is only durable once the folder's entry is on disk too.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::filesystem::path AtomicFile::TemporaryPathFor(const std::filesystem::path& target) {
    auto temporary = target;
    // Appends to the file name itself, so the temporary stays in the target's folder, where a
    // rename need not cross file systems.
    temporary += ".tmp";
    return temporary;
}

std::optional<std::filesystem::path> AtomicFile::WriteTemporary(const std::filesystem::path& target,
                                                                std::string_view contents) {
    std::error_code ec;
    if (target.has_parent_path()) {
        std::filesystem::create_directories(target.parent_path(), ec);
    }
    const auto temporary = TemporaryPathFor(target);
    // Owner-only: preferences and saves are nobody else's business.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        Debug::LogError(fmt::format("cannot write {}: {}", temporary.string(), ErrnoText()));
        return std::nullopt;
    }
    const bool ok = WriteAll(fd, contents) && ::fsync(fd) == 0;
    // The text is taken before close, which may overwrite errno.
    const auto error = ok ? std::string() : ErrnoText();
    // Close comes first in the condition so that the descriptor is released even after a failed
    // write.
    if (::close(fd) != 0 || !ok) {
        Debug::LogError(fmt::format("cannot write {}: {}", temporary.string(), ok ? ErrnoText() : error));
        std::filesystem::remove(temporary, ec);
        return std::nullopt;
    }
    return temporary;
}

bool AtomicFile::Commit(const std::filesystem::path& temporary, const std::filesystem::path& target) {
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        Debug::LogError(fmt::format("cannot replace {}: {}", target.string(), ErrnoText()));
        std::error_code ec;
        std::filesystem::remove(temporary, ec);
        return false;
    }
    SyncFolder(target.parent_path());
    return true;
}

bool AtomicFile::Write(const std::filesystem::path& target, std::string_view contents) {
    const auto temporary = WriteTemporary(target, contents);
    return temporary && Commit(*temporary, target);
}

}  // namespace platform
