#pragma once

#include <functional>
#include <string>

#include "rules/eResult.h"

// The game's entry to rewarded adverts; started at the title, nothing waits for it.
class AdsManager {
public:
    static void Initialize();
    // Shows a rewarded advert of the placement; onComplete gets Success when the reward was earned, Failure when
    // it was not, None when no advert was available.
    static void ShowRewardVideoAds(const std::string& impression, std::function<void(eResult)> onComplete);
};
