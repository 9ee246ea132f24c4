#include "platform/storage/Preferences.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/storage/AtomicFile.h"

namespace platform {
namespace {

std::unique_ptr<Preferences>& SharedSlot() {
    static std::unique_ptr<Preferences> shared;
    return shared;
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file(std::move(file)) { Read(); }

Preferences& Preferences::Shared() {
    auto& shared = SharedSlot();
    if (!shared) {
        shared = std::make_unique<Preferences>(Application::configurationPath() / FILE_NAME);
    }
    return *shared;
}

void Preferences::ResetShared() { SharedSlot().reset(); }

bool Preferences::IsSharedLoaded() { return SharedSlot() != nullptr; }

void Preferences::Read() {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        return;
    }
    std::ifstream in(file, std::ios::binary);
    if (!std::filesystem::is_regular_file(file, ec) || !in) {
        Debug::LogError(fmt::format("cannot read the preferences file {}; starting with none", file.string()));
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = nlohmann::ordered_json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Debug::LogError(
            fmt::format("the preferences file {} is broken; starting with none, the file is kept until the next save",
                        file.string()));
        return;
    }
    values = std::move(parsed);
}

const nlohmann::ordered_json* Preferences::Find(std::string_view key) const {
    const auto it = values.find(key);
    return it == values.end() ? nullptr : &*it;
}

bool Preferences::HasKey(std::string_view key) const { return Find(key) != nullptr; }

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    const auto* value = Find(key);
    if (value == nullptr || !value->is_number_integer()) {
        return defaultValue;
    }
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

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    const auto* value = Find(key);
    return value != nullptr && value->is_number_float() ? value->get<float>() : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto* value = Find(key);
    return value != nullptr && value->is_string() ? value->get<std::string>() : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) {
    values[std::string(key)] = value;
    dirty = true;
}

void Preferences::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Debug::LogWarning(fmt::format("preference {} not set: {} cannot be stored", key, value));
        return;
    }
    // Stored as the double nearest the float's decimal text, so the file reads 0.9 rather than 0.899999976.
    values[std::string(key)] = std::stod(fmt::format("{}", value));
    dirty = true;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    values[std::string(key)] = std::string(value);
    dirty = true;
}

void Preferences::DeleteKey(std::string_view key) {
    const auto it = values.find(key);
    if (it != values.end()) {
        values.erase(it);
        dirty = true;
    }
}

void Preferences::DeleteAll() {
    if (!values.empty()) {
        values = nlohmann::ordered_json::object();
        dirty = true;
    }
}

bool Preferences::Save() {
    if (!dirty) {
        return true;
    }
    if (!AtomicFile::Write(file, values.dump(2) + "\n")) {
        Debug::LogError(fmt::format("preferences not saved to {}", file.string()));
        return false;
    }
    dirty = false;
    return true;
}

}  // namespace platform
