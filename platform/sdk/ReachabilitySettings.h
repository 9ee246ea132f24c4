#pragma once

#include <string>

#include "platform/engine/SettingsAsset.h"

namespace platform {

// Where and how connectivity is checked: data/ReachabilitySettings.json. The probe page answers a fixed status
// (and, when given, a fixed body); anything else means a portal or proxy stands between the device and the net.
class ReachabilitySettings : public SettingsAsset {
public:
    std::string probeUrl = "https://www.gstatic.com/generate_204";
    long expectedStatus = 204;
    std::string expectedBody;  // empty: the body is not compared
    float timeoutSeconds = 5.0f;
    float verifyPeriodSeconds = 60.0f;  // a new verification this often, on real time; 0 or less: only when asked

    void FromJson(const nlohmann::ordered_json& json) override;
    // The loaded asset, or one with the values above when the file is missing.
    static const ReachabilitySettings& Current();
};

}  // namespace platform
