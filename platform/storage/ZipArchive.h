#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>

namespace platform {

// Every failure of the archive tool: a missing folder or archive, an unreadable or unwritable file, an entry that
// would leave its folder, an archive larger than allowed once extracted. Nothing else escapes.
class ZipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Zip archives of a folder's files, on the system's archive library.
struct ZipArchive {
    // What an extraction may write at most unless the caller says otherwise: far above any save folder, far below
    // what a small hostile archive can inflate to.
    static constexpr uint64_t DEFAULT_MAX_EXTRACTED_BYTES = 64ull * 1024 * 1024;

    // Writes a new archive at zipFileName (replacing any old one) holding every regular file that lies directly
    // in sourceDirectory, stored under its file name; sub-folders are not entered.
    static void Create(const std::filesystem::path& zipFileName, const std::filesystem::path& sourceDirectory);

    // Extracts every entry into targetDirectory (made when missing; files of the same names already there are
    // replaced). All of it is written to a temporary folder beside the target first and moved into place only once
    // the whole archive has been read, so a failed extraction leaves the target as it was. Refused before anything
    // is written: an entry whose name would land outside the target (an absolute name, or one that climbs with
    // ".."), and an archive whose entries add up to more than maxBytes; the count is kept while writing too, as
    // the sizes an archive declares may lie.
    static void Extract(const std::filesystem::path& zipFileName, const std::filesystem::path& targetDirectory,
                        uint64_t maxBytes = DEFAULT_MAX_EXTRACTED_BYTES);
};

}  // namespace platform
