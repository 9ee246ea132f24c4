/*
 * Keeps the preferences as one flat JSON object in memory, filled from the file by the constructor
 * and written back by Save. Getters look a key up through Find and check the kind of the value
 * before converting it, falling back to the caller's default. Setters refuse what JSON could not
 * hold, then change the object and raise the dirty flag, which decides whether Save touches the
 * disk. The shared instance is built on first use and lives in a single static slot.
 */
#include "platform/storage/Preferences.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Utf8.h"
#include "platform/storage/AtomicFile.h"

namespace platform {
namespace {

// A key or value the file could not hold is refused, so that a later Save() can always write.
bool Storable(std::string_view key, std::string_view value) {
    // Number setters pass an empty value, so that only their key is really tested.
    if (Utf8::IsValid(key) && Utf8::IsValid(value)) return true;
    Debug::LogWarning("preference not set: its key or text is not valid UTF-8");
    return false;
}

std::unique_ptr<Preferences>& SharedSlot() {
    static std::unique_ptr<Preferences> shared;
    return shared;
}

}  // namespace

// The empty object has to exist before Read runs, because Read returns early on a missing or
// broken file and leaves it as the content.
Preferences::Preferences(std::filesystem::path file)
    : file(std::move(file)), values(std::make_unique<nlohmann::ordered_json>(nlohmann::ordered_json::object())) {
    Read();
}

Preferences::~Preferences() = default;

Preferences& Preferences::Shared() {
    auto& shared = SharedSlot();
    if (!shared) {
        shared = std::make_unique<Preferences>(Application::configurationPath() / FILE_NAME);
    }
    return *shared;
}

// Destroys the instance, so a reference obtained earlier from Shared() must not be used after
// this.
void Preferences::ResetShared() { SharedSlot().reset(); }

bool Preferences::IsSharedLoaded() { return SharedSlot() != nullptr; }

void Preferences::Read() {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        return;
    }
    std::ifstream in(file, std::ios::binary);
    // The kind is checked besides the stream, since opening a folder for reading can succeed on
    // some systems.
    if (!std::filesystem::is_regular_file(file, ec) || !in) {
        Debug::LogError(fmt::format("cannot read the preferences file {}; starting with none", file.string()));
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The store is flat: a nested member (array, object) is skipped while parsing, never built, and logged. Built,
    // it would be copied deep every time the object grew. Single values of a kind the store does not write (true,
    // null) stay as they were.
    std::string lastKey;
    std::vector<std::string> dropped;
    // Depth counts the enclosing containers: in {"a": 1, "b": [[2]]} the root starts at 0, key "b"
    // and its outer array come at 1, the inner array at 2. Only depth 1 records a name, so "b" is
    // listed once however deep its contents go.
    const auto skipNested = [&](int depth, nlohmann::ordered_json::parse_event_t event, nlohmann::ordered_json& at) {
        using Event = nlohmann::ordered_json::parse_event_t;
        if (event == Event::key && depth == 1) lastKey = at.get<std::string>();
        if ((event == Event::object_start || event == Event::array_start) && depth >= 1) {
            if (depth == 1) dropped.push_back(lastKey);
            return false;
        }
        return true;
    };
    // The last argument turns exceptions off; broken text comes back as a discarded value instead.
    auto parsed = nlohmann::ordered_json::parse(text.str(), skipNested, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Debug::LogError(
            fmt::format("the preferences file {} is broken; starting with none, the file is kept until the next save",
                        file.string()));
        return;
    }
    for (const auto& key : dropped) {
        Debug::LogWarning(
            fmt::format("preference {} in {} dropped: the store keeps no nested values", key, file.string()));
    }
    // Reading leaves the dirty flag alone, so dropped members stay in the file until some later
    // change is saved.
    nlohmann::ordered_json kept = nlohmann::ordered_json::object();
    for (auto& [key, value] : parsed.items()) {
        if (!value.is_structured() && !value.is_discarded()) kept[key] = std::move(value);
    }
    *values = std::move(kept);
}

const nlohmann::ordered_json* Preferences::Find(std::string_view key) const {
    const auto it = values->find(key);
    return it == values->end() ? nullptr : &*it;
}

bool Preferences::HasKey(std::string_view key) const { return Find(key) != nullptr; }

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    const auto* value = Find(key);
    if (value == nullptr || !value->is_number_integer()) {
        return defaultValue;
    }
    // The parser holds a non-negative number from the file as unsigned, while SetInt stores a
    // signed one, so both forms occur. Each is compared in its own 64-bit type before narrowing:
    // 3000000000 gives the default rather than a wrapped int.
    if (value->is_number_unsigned()) {
        const auto number = value->get<std::uint64_t>();
        return number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(number)
                                                                                     : defaultValue;
    }
    const auto number = value->get<std::int64_t>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()
               ? static_cast<int>(number)
               : defaultValue;
}

// A whole number written without a fraction, such as 2, is an integer to the parser and gives the
// default; SetFloat's 2.0 is saved as 2.0 and keeps its kind.
float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    const auto* value = Find(key);
    return value != nullptr && value->is_number_float() ? value->get<float>() : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto* value = Find(key);
    return value != nullptr && value->is_string() ? value->get<std::string>() : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) {
    if (!Storable(key, {})) return;
    (*values)[std::string(key)] = value;
    // Raised even when the new value equals the old one.
    dirty = true;
}

void Preferences::SetFloat(std::string_view key, float value) {
    if (!Storable(key, {})) return;
    if (!std::isfinite(value)) {
        Debug::LogWarning(fmt::format("preference {} not set: {} cannot be stored", key, value));
        return;
    }
    // Stored as the double nearest the float's decimal text, so the file reads 0.9 rather than 0.899999976.
    (*values)[std::string(key)] = std::stod(fmt::format("{}", value));
    dirty = true;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    if (!Storable(key, value)) return;
    (*values)[std::string(key)] = std::string(value);
    dirty = true;
}

void Preferences::DeleteKey(std::string_view key) {
    // Deleting an absent key changes nothing, so it causes no later write.
    const auto it = values->find(key);
    if (it != values->end()) {
        values->erase(it);
        dirty = true;
    }
}

void Preferences::DeleteAll() {
    if (!values->empty()) {
        *values = nlohmann::ordered_json::object();
        dirty = true;
    }
}

bool Preferences::Save() {
    if (!dirty) {
        return true;
    }
    std::string text;
    try {
        text = values->dump(2) + "\n";
    } catch (const std::exception& e) {
        Debug::LogError(fmt::format("preferences not saved to {}: {}", file.string(), e.what()));
        return false;
    }
    if (!AtomicFile::Write(file, text)) {
        Debug::LogError(fmt::format("preferences not saved to {}", file.string()));
        return false;
    }
    // Lowered only after the file was replaced, so a failed save is tried again by the next call.
    dirty = false;
    return true;
}

}  // namespace platform
