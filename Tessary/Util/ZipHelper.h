#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/storage/ZipArchive.h"

namespace Tessary {

// Failures of the archive tool; see platform::ZipArchive for what it refuses.
using ZipError = platform::ZipError;

// The framework's name for the engine's archive tool.
class FastZipTool {
public:
    void CreateZip(const std::filesystem::path& zipFileName, const std::filesystem::path& sourceDirectory) const;
    void ExtractZip(const std::filesystem::path& zipFileName, const std::filesystem::path& targetDirectory,
                    uint64_t maxBytes = platform::ZipArchive::DEFAULT_MAX_EXTRACTED_BYTES) const;
};

struct ZipHelper {
    // The one archive tool, made on first use and kept.
    static FastZipTool& FastZip();

    static void Zip(const std::string& zipFileName, const std::string& sourceDirectory);
    static void UnZip(const std::string& zipFileName, const std::string& targetDirectory);
};

}  // namespace Tessary
