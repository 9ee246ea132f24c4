#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/SdkService.h"

namespace platform {

// The stand-in of the attribution service: it records that it was started and for which customer id, writes the
// events it is given to the local AnalyticsRecord, and sends nothing anywhere.
class AttributionService {
public:
    using TextMap = std::vector<std::pair<std::string, std::string>>;

    static SdkService& service();

    static void SetDebugLog(bool on);
    static bool debugLog();
    // `started` runs once the start has answered. The developer key is a setting; it is never logged.
    static void Start(const std::string& developerKey, std::function<void()> started);
    static void SetCustomerUserId(const std::string& id);
    static bool isStarted();
    static const std::string& customerUserId();

    static void SendEvent(const std::string& name, const TextMap& values);

    static void Reset();
};

}  // namespace platform
