#pragma once

#include <functional>
#include <optional>

#include "platform/sdk/AdsService.h"

// An advert provider as the advert manager drives it: rewarded adverts only.
class IAds {
public:
    using RewardedCallback = std::function<void(bool success, const std::optional<platform::AdInfo>& adInfo)>;

    virtual ~IAds() = default;
    virtual bool IsValid() const = 0;
    virtual void Initialize() = 0;
    virtual bool IsRewardedAdReady() const = 0;
    virtual void LoadRewardAd() = 0;
    virtual void ShowRewardVideoAds(RewardedCallback onRewardedVideoComplete) = 0;
};
