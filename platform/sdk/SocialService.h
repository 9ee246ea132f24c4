#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/SdkService.h"

namespace platform {

// The stand-in of the social network's SDK: it starts, counts its app activations, and writes the app events and
// purchases it is given to the local AnalyticsRecord; it sends nothing anywhere. A desktop has no account to sign
// in to, so a sign-in answers false.
class SocialService {
public:
    static SdkService& service();

    // `done` runs once the service has answered. The application id is a setting; it is never logged.
    static void Initialize(const std::string& appId, std::function<void()> done);
    static bool isInitialized();
    static void ActivateApp();
    static int activations();

    static void LogAppEvent(const std::string& name, double value);
    static void LogPurchase(double amount, const std::string& currency,
                            const std::vector<std::pair<std::string, std::string>>& parameters);
    static void LogIn(std::function<void(bool signedIn, const std::string& error)> answered);

    static void Reset();
};

}  // namespace platform
