#pragma once

#include <functional>

#include "platform/sdk/SdkService.h"

namespace platform {

// The stand-in of the game services (sign-in and the cloud key-value store). They are not available on a
// desktop: sign-in answers false and a synchronisation answers false.
class GameServices {
public:
    static SdkService& service();

    static bool IsAvailable() { return false; }
    static bool IsSignedIn() { return false; }
    static void SignIn(std::function<void(bool signedIn)> answered);
    static void SynchronizeCloud(std::function<void(bool synchronised)> answered);
    static int signInCount();

    static void Reset();
};

}  // namespace platform
