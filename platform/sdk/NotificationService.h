#pragma once

#include <functional>

#include "platform/sdk/SdkService.h"

namespace platform {

// The stand-in of the device's local notifications. The desktop build has no notification service, so a
// permission request is answered "not granted".
class NotificationService {
public:
    static SdkService& service();

    static void RequestPermission(std::function<void(bool granted)> answered);
    static int requestCount();

    static void Reset();
};

}  // namespace platform
