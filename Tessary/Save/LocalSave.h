#pragma once

#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Tessary/Log/PrefixedLog.h"

namespace Tessary {

// One versioned save file in the persistent-data folder: the version text, then the saved object's JSON text,
// each as a length-prefixed string (its UTF-8 byte count as a 7-bit variable-length integer, least significant
// group first, then the bytes). A file of another version is deleted when opened. Every call opens, uses and
// closes the file; a file is always replaced whole, so a crash never leaves half of one.
//
// The "encryption" forms write and read the same plain file as the others. They say so in a warning, once, so
// that nobody takes the file for protected.
//
// The saved type needs the JSON conversions (to_json/from_json) and, for a missing file, a default constructor.
class LocalSave : public PrefixedLog<LocalSave> {
public:
    static constexpr std::string_view LOG_PREFIX = "[Tessary LocalSave]";

    // A file that cannot be read as the two strings, or cannot be written; the file is closed when it is thrown.
    class FileError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    virtual ~LocalSave() = default;

    std::string version;
    std::string filename;
    std::string fullPath;
    bool isEncryption = false;

    void Init(const std::string& filename, const std::string& version, bool isEncryption);
    // As Init; true when the file exists and holds this version, otherwise the file is deleted and false.
    virtual bool Open(const std::string& filename, const std::string& version, bool isEncryption);
    virtual bool CheckVersion();
    // The file's version; empty when there is no file.
    std::string LoadVersion();

    template <class T>
    void Save(const T& t) {
        if (isEncryption)
            SaveEncrypt(t);
        else
            SaveFile(t);
    }
    template <class T>
    void SaveEncrypt(const T& t) {
        WarnNotEncrypted();
        SaveFile(t);
    }
    template <class T>
    requires(!std::convertible_to<const T&, std::string_view>) void SaveFile(const T& t) {
        SaveFile(std::string_view(nlohmann::ordered_json(t).dump(4)));
    }
    // Writes the version and the text as the whole file.
    void SaveFile(std::string_view data);

    template <class T>
    T Load() {
        return isEncryption ? LoadDecrypt<T>() : LoadFile<T>();
    }
    template <class T>
    T LoadDecrypt() {
        WarnNotEncrypted();
        return LoadFile<T>();
    }
    // A missing file gives a new T; a text that is not the JSON of a T throws FileError.
    template <class T>
    T LoadFile() {
        const std::string text = LoadData(fullPath);
        if (text.empty()) return T{};
        try {
            return nlohmann::ordered_json::parse(text).get<T>();
        } catch (const nlohmann::json::exception& e) {
            throw FileError(std::string(LOG_PREFIX) + " " + fullPath + ": " + e.what());
        }
    }

    void DeleteData();
    bool IsFileExist();
    virtual std::string MakeFullPath(const std::string& filename);

    // The second and the first string of the file at `path`; empty when there is no file.
    static std::string LoadData(const std::string& path);
    static std::string LoadVersion(const std::string& path);
    static void DeleteFile(const std::string& path);

private:
    static void WarnNotEncrypted();
};

}  // namespace Tessary
