/*
 * Loads a save file in full at construction, turning to the backup when the main file gives no
 * entries, and then hands out the strings from memory. Load sorts each attempt into an Outcome,
 * and the constructor turns the pair of outcomes into the source and damage flags. Next moves a
 * cursor through the entries, while Read searches them from the start and leaves the cursor alone.
 */
#include "platform/storage/SaveFileReader.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/storage/SaveFile.h"

namespace platform {
namespace {

enum class Outcome { Missing, Damaged, Read };

// Touches out only on success, so a failed first attempt leaves the entries empty for the second.
// A folder at the path counts as Missing, not Damaged.
Outcome Load(const std::filesystem::path& path, std::vector<SaveFileEntry>& out) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return Outcome::Missing;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > SaveFile::MAX_FILE_BYTES) return Outcome::Damaged;
    std::ifstream in(path, std::ios::binary);
    if (!in) return Outcome::Damaged;
    std::string bytes(size, '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) return Outcome::Damaged;
    auto entries = SaveFileFrame::Decode(bytes);
    if (!entries) return Outcome::Damaged;
    out = std::move(*entries);
    return Outcome::Read;
}

}  // namespace

SaveFileReader::SaveFileReader(std::string_view name) {
    const auto path = SaveFile::PathFor(name);
    if (!path) return;
    const auto main = Load(*path, entries);
    if (main == Outcome::Read) {
        from = Source::File;
        return;
    }
    if (main == Outcome::Damaged) Debug::LogWarning(fmt::format("save file {} is damaged", path->string()));
    const auto backup = Load(*SaveFile::BackupPathFor(name), entries);
    if (backup == Outcome::Read) {
        from = Source::Backup;
        if (main == Outcome::Damaged) Debug::LogWarning(fmt::format("reading the backup of {}", path->string()));
        return;
    }
    // Two missing files are no damage, but a missing file with a damaged backup is.
    unreadable = main == Outcome::Damaged || backup == Outcome::Damaged;
}

std::optional<std::string> SaveFileReader::Next() {
    if (position >= entries.size()) return std::nullopt;
    return entries[position++].text;
}

std::optional<std::string> SaveFileReader::Read(std::string_view tag) const {
    for (const auto& e : entries) {
        if (e.tag == tag) return e.text;
    }
    return std::nullopt;
}

}  // namespace platform
