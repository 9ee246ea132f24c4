#pragma once

#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/storage/SaveFile.h"

namespace testsupport {

// Points the save-file library at a new, empty folder for the life of the object and removes it afterwards, so
// tests running side by side never share a save.
class SaveFolder {
public:
    SaveFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "scrapline-save-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a save folder");
        folder = pattern;
        platform::SaveFile::SetFolder(folder);
    }
    ~SaveFolder() {
        platform::SaveFile::SetFolder({});
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    const std::filesystem::path& path() const { return folder; }
    std::filesystem::path operator/(const std::string& name) const { return folder / name; }

private:
    std::filesystem::path folder;
};

}  // namespace testsupport
