// The preferences file as it may be found on disk (hand-edited, cut short, written by another program), then a
// change and a save. Loading never fails, and a save after any change must answer without throwing.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "fuzz/support/FuzzInput.h"
#include "platform/engine/Debug.h"
#include "platform/storage/Preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (platform::Debug::SetSink([](const platform::LogLine&) {}), true);
    (void)quiet;
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("scrapline-fuzz-prefs-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto file = folder / "preferences.json";

    FuzzInput in(data, size);
    const std::string key = in.Text();
    const std::string value = in.Text();
    const std::string contents = in.Rest();
    std::ofstream(file, std::ios::binary | std::ios::trunc) << contents;

    platform::Preferences prefs(file);
    prefs.GetInt(key);
    prefs.GetFloat(key);
    prefs.GetString(key);
    prefs.SetString(key, value);
    prefs.SetInt(value, static_cast<int>(size));
    prefs.SetFloat(key + "f", static_cast<float>(size) / 3.0f);
    if (!prefs.Save()) std::abort();

    // What was saved loads back as the same store.
    platform::Preferences again(file);
    if (again.HasKey(key) != prefs.HasKey(key) || again.GetString(key) != prefs.GetString(key)) std::abort();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}
