/*
 * Holds the social network application's name, id and event-logging switch, of which only the id
 * can also come from the environment.
 */
#pragma once

#include <string>

#include "Tessary/SDK/BaseSDKSettings.h"

namespace Tessary {

// The social network's application.
class SDKFacebookSettings : public BaseSDKSettings {
public:
    std::string appName;
    std::string appId;  // or SCRAPLINE_SDK_FACEBOOK_APP_ID
    bool autoLogAppEventsEnabled = false;

    void FromJson(const nlohmann::ordered_json& json) override {
        if (!json.is_object()) return;
        // Passing the current value as the default keeps it when the key is missing.
        appName = json.value("appName", appName);
        ReadIdentifier(json, "appId", "SCRAPLINE_SDK_FACEBOOK_APP_ID", appId);
        autoLogAppEventsEnabled = json.value("autoLogAppEventsEnabled", autoLogAppEventsEnabled);
    }
};

}  // namespace Tessary
