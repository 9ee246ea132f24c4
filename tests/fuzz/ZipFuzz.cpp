// Archives as they may arrive from outside: any bytes, opened and extracted with a small size cap. Failures
// raise ZipError and leave nothing; nothing is ever written outside the target folder.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/storage/ZipArchive.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fs::path root = fs::temp_directory_path() / ("scrapline-fuzz-zip-" + std::to_string(::getpid()));
    std::error_code ec;
    fs::remove_all(root, ec);
    fs::create_directories(root / "work");
    const fs::path archive = root / "work" / "in.zip";
    std::ofstream(archive, std::ios::binary).write(reinterpret_cast<const char*>(data),
                                                    static_cast<std::streamsize>(size));

    const fs::path target = root / "work" / "out";
    bool extracted = true;
    try {
        platform::ZipArchive::Extract(archive, target, 1 << 20);
    } catch (const platform::ZipError&) {
        extracted = false;
    }

    // Only the archive and, after a success, the target folder may be there; nothing beside the work folder.
    size_t entries = 0;
    for (const auto& entry : fs::directory_iterator(root / "work")) {
        const auto name = entry.path().filename();
        if (name != "in.zip" && !(extracted && name == "out")) std::abort();
        ++entries;
    }
    if (entries != (extracted ? 2u : 1u)) std::abort();
    for (const auto& entry : fs::directory_iterator(root)) {
        if (entry.path().filename() != "work") std::abort();
    }
    fs::remove_all(root, ec);
    return 0;
}
