// Any bytes as the framework's local save file. Opening reads its version (or reports a read error); a file that
// opens either loads as JSON or reports a read error, and what loads saves and loads again as itself. Never a crash.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Tessary/Save/LocalSave.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

const std::filesystem::path& Home() {
    static const std::filesystem::path home = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "scrapline-fuzz-XXXXXX").string();
        Check(::mkdtemp(pattern.data()) != nullptr);
        platform::Application::SetHome(pattern);
        platform::Debug::SetSink([](const platform::LogLine&) {});
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(Home(), ec);
        });
        return std::filesystem::path(pattern);
    }();
    return home;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    Home();
    Tessary::LocalSave save;
    save.Init("fuzz.sav", "1", false);
    std::ofstream(save.fullPath, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    try {
        if (!save.Open("fuzz.sav", "1", false)) {
            Check(!save.IsFileExist());
            return 0;
        }
        const auto loaded = save.Load<nlohmann::ordered_json>();
        save.Save(loaded);
        Check(save.Load<nlohmann::ordered_json>() == loaded);
    } catch (const Tessary::LocalSave::FileError&) {
    }
    save.DeleteData();
    return 0;
}
