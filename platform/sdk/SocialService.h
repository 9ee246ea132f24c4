#pragma once

#include <functional>

#include "platform/sdk/SdkService.h"

namespace platform {

// The stand-in of the social network's SDK: it starts, and sends nothing anywhere.
class SocialService {
public:
    static SdkService& service();

    // `done` runs once the service has answered.
    static void Initialize(std::function<void()> done);
    static bool isInitialized();

    static void Reset();
};

}  // namespace platform
