#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace platform {

// A flat store of integers, floats and texts by key, kept in one JSON file. Changes stay in memory until Save(),
// which replaces the file atomically. A value is read back only as the kind it was stored as: GetInt of a key
// holding a float or a text answers the default.
class Preferences {
public:
    // Reads the file at once. A missing file starts empty; a broken one is logged and left as it is until the next
    // save replaces it. Nested members (arrays, objects) are dropped with a log line.
    explicit Preferences(std::filesystem::path file);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // The game's preferences: "preferences.json" in the configuration folder, read on first use.
    static Preferences& Shared();
    // Forgets the shared store without saving it, so the next Shared() reads the file again (tests, a new home).
    static void ResetShared();
    static bool IsSharedLoaded();
    static constexpr std::string_view FILE_NAME = "preferences.json";

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // A key or text that is not valid UTF-8 cannot be written as JSON: it is refused with a warning as well.
    void SetInt(std::string_view key, int value);
    // A value that is not finite cannot be written as JSON: it is refused with a warning and the key left as it was.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file when anything changed since it was read or last saved. False when the write failed (logged);
    // the changes are then kept in memory for the next try. Never throws.
    bool Save();

    const std::filesystem::path& File() const { return file; }

private:
    void Read();
    const nlohmann::ordered_json* Find(std::string_view key) const;

    std::filesystem::path file;
    // Always an object; held apart so that the header needs only the JSON names.
    std::unique_ptr<nlohmann::ordered_json> values;
    bool dirty = false;
};

}  // namespace platform
