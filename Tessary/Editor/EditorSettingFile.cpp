#include "Tessary/Editor/EditorSettingFile.h"

#include <optional>

#include "Tessary/Singleton/SingletonRegistry.h"

namespace Tessary {
namespace {

std::optional<std::filesystem::path>& BaseDirectory() {
    static std::optional<std::filesystem::path> directory;
    return directory;
}

}  // namespace

std::filesystem::path EditorSettingFile::Folder() {
    static const bool enrolled = (SingletonRegistry::Enrol(&ResetBaseDirectory), true);
    (void)enrolled;
    if (!BaseDirectory()) BaseDirectory() = std::filesystem::current_path();
    return *BaseDirectory() / FolderName;
}

void EditorSettingFile::SetBaseDirectory(std::filesystem::path directory) { BaseDirectory() = std::move(directory); }

void EditorSettingFile::ResetBaseDirectory() { BaseDirectory().reset(); }

}  // namespace Tessary
