#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "platform/engine/Type.h"

// Where the framework's own files go.
enum class ePathType { ResourceSprite = 0, ResourceFont = 1 };

namespace Tessary {

// Builds file paths and saves, loads and deletes one object per file. A file holds a fixed schema, never a
// description of how to build an object: the JSON object {"type": <the stored type's name>, "value": <the value
// in its own JSON form>}. T is anything nlohmann::json converts (texts, numbers, records with to_json/from_json).
// Files are written whole or not at all (platform::AtomicFile).
class IOHelper {
public:
    static constexpr std::string_view slash = "/";
    static constexpr std::string_view dot = ".";
    static constexpr std::string_view extension = "txt";

    // "Level" for the sprite and font folders; the persistent-data folder for any other value.
    static std::string GetDirectoryPath(ePathType type);
    // path + "/" + fileName + ".txt", built in this class's own shared builder.
    static std::string GetFileFullPath(std::string_view path, std::string_view fileName);
    static std::string GetFileFullPath(ePathType type, std::string_view fileName);

    // Creates or replaces the file; a failed write throws std::runtime_error, the old file left as it was.
    template <typename T>
    static void SaveFile(const std::string& fullPath, const T& t) {
        nlohmann::json file;
        file["type"] = platform::TypeName<T>();
        file["value"] = t;
        Write(fullPath, file.dump());
    }
    template <typename T>
    static void SaveFile(std::string_view path, std::string_view name, const T& t) {
        SaveFile(GetFileFullPath(path, name), t);
    }
    template <typename T>
    static void SaveFile(ePathType type, std::string_view name, const T& t) {
        SaveFile(GetFileFullPath(type, name), t);
    }

    // False, t untouched, when the file does not exist. A file holding another type throws std::bad_cast; an
    // unreadable or malformed one throws (nlohmann::json::exception or std::runtime_error), t untouched.
    template <typename T>
    static bool LoadFile(const std::string& fullPath, T& t) {
        std::string contents;
        if (!Read(fullPath, contents)) return false;
        const nlohmann::json file = nlohmann::json::parse(contents);
        if (!file.is_object() || file.value("type", std::string()) != platform::TypeName<T>()) throw std::bad_cast();
        T value = file.at("value").get<T>();
        t = std::move(value);
        return true;
    }
    template <typename T>
    static bool LoadFile(std::string_view path, std::string_view name, T& t) {
        return LoadFile(GetFileFullPath(path, name), t);
    }
    template <typename T>
    static bool LoadFile(ePathType type, std::string_view name, T& t) {
        return LoadFile(GetFileFullPath(type, name), t);
    }

    static void DeleteData(const std::string& fullPath);
    static void DeleteData(std::string_view path, std::string_view name);
    static void DeleteData(ePathType type, std::string_view name);
    static bool IsExist(const std::string& fullPath);

private:
    static void Write(const std::string& fullPath, const std::string& contents);
    // False when there is no such file; throws when it cannot be read.
    static bool Read(const std::string& fullPath, std::string& contents);
};

}  // namespace Tessary
