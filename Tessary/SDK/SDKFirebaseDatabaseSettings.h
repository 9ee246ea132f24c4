/*
 * Holds the realtime database's address, which ReadIdentifier takes from the asset's JSON or from
 * the environment variable named beside the field.
 */
#pragma once

#include <string>

#include "Tessary/SDK/BaseSDKFirebaseSettings.h"

namespace Tessary {

// The realtime database's address.
class SDKFirebaseDatabaseSettings : public BaseSDKFirebaseSettings {
public:
    std::string databaseUrl;  // or SCRAPLINE_SDK_DATABASE_URL

    void FromJson(const nlohmann::ordered_json& json) override {
        ReadIdentifier(json, "databaseUrl", "SCRAPLINE_SDK_DATABASE_URL", databaseUrl);
    }
};

}  // namespace Tessary
