#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Tessary/Util/IOHelper.h"

namespace Tessary {

// The editor's settings files: "<folder>/TessarySetting/<file>", each holding the setting's JSON text as one
// stored text object. The folder is fixed at the first use (the tool's current directory) unless a caller chose
// one before; tests choose a folder of their own.
class EditorSettingFile {
public:
    EditorSettingFile() = delete;

    static constexpr const char* FolderName = "TessarySetting";

    static std::filesystem::path Folder();
    static void SetBaseDirectory(std::filesystem::path directory);
    static void ResetBaseDirectory();

    // A missing file gives a default T, saved at once. A file that cannot be read or parsed throws, so the
    // caller's instance stays unset and the next access tries again; it is never replaced by defaults, which
    // would throw the user's settings away.
    template <typename T>
    static std::unique_ptr<T> Load(const std::string& fileName) {
        const std::string path = (Folder() / fileName).string();
        std::string text;
        if (!IOHelper::LoadFile(path, text)) {
            auto fresh = std::make_unique<T>();
            Save(fileName, *fresh);
            return fresh;
        }
        auto loaded = std::make_unique<T>();
        loaded->FromJson(nlohmann::ordered_json::parse(text));
        return loaded;
    }

    template <typename T>
    static void Save(const std::string& fileName, const T& value) {
        std::filesystem::create_directories(Folder());
        IOHelper::SaveFile((Folder() / fileName).string(), value.ToJson().dump());
    }
};

}  // namespace Tessary
