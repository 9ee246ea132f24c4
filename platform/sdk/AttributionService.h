#pragma once

#include <functional>
#include <string>

#include "platform/sdk/SdkService.h"

namespace platform {

// The stand-in of the attribution service: it records that it was started and for which customer id, and
// sends nothing anywhere.
class AttributionService {
public:
    static SdkService& service();

    // `started` runs once the start has answered.
    static void Start(const std::string& developerKey, const std::string& customerUserId,
                      std::function<void()> started);
    static bool isStarted();
    static const std::string& customerUserId();

    static void Reset();
};

}  // namespace platform
