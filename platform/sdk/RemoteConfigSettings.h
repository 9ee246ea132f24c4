#pragma once

#include <string>

#include "platform/engine/SettingsAsset.h"

namespace platform {

// Where the desktop's remote configuration comes from: data/RemoteConfigSettings.json names a JSON file in the
// player's data folder whose object maps entry keys to their values (texts, or JSON records kept as their text).
class RemoteConfigSettings : public SettingsAsset {
public:
    std::string entriesFile = "remote-config.json";

    void FromJson(const nlohmann::ordered_json& json) override;
    // The loaded asset, or one with the value above when the file is missing.
    static const RemoteConfigSettings& Current();
};

}  // namespace platform
