#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace Tessary {

// One outside SDK's part of the SDK settings asset. Identifiers are build configuration: the asset ships them
// empty, and each may instead come from the environment; no identifier is ever logged.
class BaseSDKSettings {
public:
    virtual ~BaseSDKSettings() = 0;
    virtual void FromJson(const nlohmann::ordered_json&) {}

protected:
    // The field from the environment variable when it is set and not empty, else from the asset, else as it is.
    static void ReadIdentifier(const nlohmann::ordered_json& json, const char* key, const char* environment,
                               std::string& field);
};

inline BaseSDKSettings::~BaseSDKSettings() = default;

}  // namespace Tessary
