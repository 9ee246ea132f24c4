#include "Tessary/Util/IOHelper.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "Tessary/Singleton/SingletonRegistry.h"
#include "platform/engine/Application.h"
#include "platform/storage/AtomicFile.h"

namespace Tessary {
namespace {

void ResetBuilder();

std::string& Builder() {
    static std::string builder;
    static const bool enrolled = (SingletonRegistry::Enrol(&ResetBuilder), true);
    (void)enrolled;
    return builder;
}

void ResetBuilder() {
    Builder().clear();
    Builder().shrink_to_fit();
}

}  // namespace

std::string IOHelper::GetDirectoryPath(ePathType type) {
    switch (type) {
        case ePathType::ResourceSprite:
        case ePathType::ResourceFont:
            return "Level";
    }
    return platform::Application::persistentDataPath().string();
}

std::string IOHelper::GetFileFullPath(std::string_view path, std::string_view fileName) {
    std::string& b = Builder();
    b.clear();
    b += path;
    b += slash;
    b += fileName;
    b += dot;
    b += extension;
    return b;
}

std::string IOHelper::GetFileFullPath(ePathType type, std::string_view fileName) {
    return GetFileFullPath(GetDirectoryPath(type), fileName);
}

void IOHelper::Write(const std::string& fullPath, const std::string& contents) {
    if (!platform::AtomicFile::Write(fullPath, contents)) {
        throw std::runtime_error("IOHelper: could not write " + fullPath);
    }
}

bool IOHelper::Read(const std::string& fullPath, std::string& contents) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fullPath, ec)) return false;
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) throw std::runtime_error("IOHelper: could not open " + fullPath);
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw std::runtime_error("IOHelper: could not read " + fullPath);
    contents = text.str();
    return true;
}

void IOHelper::DeleteData(const std::string& fullPath) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(fullPath, ec)) std::filesystem::remove(fullPath, ec);
}

void IOHelper::DeleteData(std::string_view path, std::string_view name) { DeleteData(GetFileFullPath(path, name)); }

void IOHelper::DeleteData(ePathType type, std::string_view name) { DeleteData(GetFileFullPath(type, name)); }

bool IOHelper::IsExist(const std::string& fullPath) {
    std::error_code ec;
    return std::filesystem::is_regular_file(fullPath, ec);
}

}  // namespace Tessary
