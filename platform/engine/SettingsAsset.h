#pragma once

#include <string>
#include <utility>

#include <nlohmann/json_fwd.hpp>

namespace platform {

// Base of the authored settings objects kept as JSON in the data folder ("AppSettings.json"). A derived type has
// a public parameterless constructor whose field values are those of a new asset, and reads the file's object in
// FromJson; keys the file lacks keep their defaults. A FromJson that throws a JSON error makes the asset missing.
class SettingsAsset {
public:
    virtual ~SettingsAsset() = default;

    virtual void FromJson(const nlohmann::ordered_json& json) = 0;

    // The last part of the resource path it was loaded from.
    const std::string& name() const { return name_; }
    void name(std::string value) { name_ = std::move(value); }

private:
    std::string name_;
};

}  // namespace platform
