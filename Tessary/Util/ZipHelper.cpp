/*
 * Hands zip packing and unpacking on to platform::ZipArchive, turning string paths into filesystem
 * paths on the way. ZipHelper's calls share one tool, which has no fields of its own.
 */
#include "Tessary/Util/ZipHelper.h"

namespace Tessary {

void FastZipTool::CreateZip(const std::filesystem::path& zipFileName,
                            const std::filesystem::path& sourceDirectory) const {
    platform::ZipArchive::Create(zipFileName, sourceDirectory);
}

void FastZipTool::ExtractZip(const std::filesystem::path& zipFileName, const std::filesystem::path& targetDirectory,
                             uint64_t maxBytes) const {
    platform::ZipArchive::Extract(zipFileName, targetDirectory, maxBytes);
}

FastZipTool& ZipHelper::FastZip() {
    // Initialization of a function-local static is thread-safe.
    static FastZipTool tool;
    return tool;
}

void ZipHelper::Zip(const std::string& zipFileName, const std::string& sourceDirectory) {
    FastZip().CreateZip(zipFileName, sourceDirectory);
}

void ZipHelper::UnZip(const std::string& zipFileName, const std::string& targetDirectory) {
    // With no limit passed, the declared default for maxBytes applies.
    FastZip().ExtractZip(zipFileName, targetDirectory);
}

}  // namespace Tessary
