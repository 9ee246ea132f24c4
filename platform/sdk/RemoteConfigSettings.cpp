/*
 * Reads the name of the remote configuration's entries file from a settings asset, keeping the
 * default name when the key or the whole asset is missing.
 */
#include <nlohmann/json.hpp>

#include "platform/sdk/RemoteConfigSettings.h"

#include "platform/engine/Resources.h"

namespace platform {

void RemoteConfigSettings::FromJson(const nlohmann::ordered_json& json) {
    entriesFile = json.value("entriesFile", entriesFile);
}

const RemoteConfigSettings& RemoteConfigSettings::Current() {
    if (const auto* loaded = Resources::Load<RemoteConfigSettings>("RemoteConfigSettings")) return *loaded;
    static const RemoteConfigSettings defaults;
    return defaults;
}

}  // namespace platform
