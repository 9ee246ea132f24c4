#pragma once

#include <functional>
#include <string>

#include "platform/sdk/SdkService.h"

namespace platform {

// The stand-in of the advert mediation: it starts, and has no advert to show. Tests script what a rewarded
// advert answers; its readiness says when (or whether) it answers.
class AdsService {
public:
    enum class RewardedResult { Earned, NotEarned, NoAdvert };

    static SdkService& service();

    // `done` runs once the service has answered.
    static void Initialize(std::function<void()> done);
    static bool isInitialized();

    // Shows a rewarded advert of the placement; `done` gets the result (here: no advert available).
    static void ShowRewardedVideo(const std::string& placement, std::function<void(RewardedResult)> done);
    // Tests: what the next adverts answer, until Reset.
    static void ScriptRewardedResult(RewardedResult result);
    static const std::string& lastPlacement();

    static void Reset();
};

}  // namespace platform
