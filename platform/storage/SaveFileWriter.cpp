#include "platform/storage/SaveFileWriter.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/SaveFile.h"

namespace platform {
namespace {

std::optional<std::string> ReadBytes(const std::filesystem::path& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > SaveFile::MAX_FILE_BYTES) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes(size, '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

// The current file becomes the backup only when it is sound: a damaged file must never push out a good backup.
// A hard link costs no copy; where links are not offered the bytes are written out instead.
void KeepBackup(const std::filesystem::path& file, const std::filesystem::path& backup) {
    const auto bytes = ReadBytes(file);
    if (!bytes || !SaveFileFrame::Decode(*bytes)) return;
    const auto staged = AtomicFile::TemporaryPathFor(backup);
    std::error_code ec;
    std::filesystem::remove(staged, ec);
    std::filesystem::create_hard_link(file, staged, ec);
    if (!ec) {
        std::filesystem::rename(staged, backup, ec);
        if (!ec) return;
        std::filesystem::remove(staged, ec);
    }
    AtomicFile::Write(backup, *bytes);
}

}  // namespace

SaveFileWriter::SaveFileWriter(std::string name) : fileName(std::move(name)) {}

void SaveFileWriter::Write(std::string_view text) { entries.push_back({std::string(), std::string(text)}); }

void SaveFileWriter::Write(std::string_view tag, std::string_view text) {
    entries.push_back({std::string(tag), std::string(text)});
}

bool SaveFileWriter::Commit() {
    const auto path = SaveFile::PathFor(fileName);
    if (!path) return false;
    const auto temporary = AtomicFile::WriteTemporary(*path, SaveFileFrame::Encode(entries));
    if (!temporary) return false;
    std::error_code ec;
    if (std::filesystem::is_regular_file(*path, ec)) KeepBackup(*path, *SaveFile::BackupPathFor(fileName));
    return AtomicFile::Commit(*temporary, *path);
}

}  // namespace platform
