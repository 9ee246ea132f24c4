/*
 * Fills one settings field from the first source that has it: the environment, then the JSON
 * asset.
 */
#include "Tessary/SDK/BaseSDKSettings.h"

#include <cstdlib>

namespace Tessary {

void BaseSDKSettings::ReadIdentifier(const nlohmann::ordered_json& json, const char* key, const char* environment,
                                     std::string& field) {
    if (const char* value = std::getenv(environment); value != nullptr && *value != '\0') {
        field = value;
        return;
    }
    if (json.is_object()) {
        const auto it = json.find(key);
        // A missing key or a value that isn't a string leaves the field unchanged.
        if (it != json.end() && it->is_string()) field = it->get<std::string>();
    }
}

}  // namespace Tessary
