#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace Tessary {

// The archive tool behind ZipHelper. Failures (a missing folder or archive, an unreadable or unwritable file)
// throw ZipError with the archive library's reason.
class FastZipTool {
public:
    // Writes a new archive at zipFileName (replacing any old one) holding every regular file that lies directly
    // in sourceDirectory, stored under its file name; sub-folders are not entered.
    void CreateZip(const std::filesystem::path& zipFileName, const std::filesystem::path& sourceDirectory) const;

    // Extracts every entry into targetDirectory, making the folders it needs. An entry whose name would land
    // outside targetDirectory (an absolute name, or one that climbs with "..") is refused before anything of it
    // is written.
    void ExtractZip(const std::filesystem::path& zipFileName, const std::filesystem::path& targetDirectory) const;
};

class ZipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ZipHelper {
    // The one archive tool, made on first use and kept.
    static FastZipTool& FastZip();

    static void Zip(const std::string& zipFileName, const std::string& sourceDirectory);
    static void UnZip(const std::string& zipFileName, const std::string& targetDirectory);
};

}  // namespace Tessary
