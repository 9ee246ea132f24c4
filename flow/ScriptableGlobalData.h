#pragma once

#include "platform/engine/SettingsAsset.h"

// A settings asset without fields.
class ScriptableGlobalData : public platform::SettingsAsset {
public:
    void FromJson(const nlohmann::ordered_json&) override {}
};
