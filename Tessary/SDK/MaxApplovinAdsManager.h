#pragma once

#include <utility>

#include "Tessary/SDK/MaxApplovinAds.h"
#include "Tessary/Singleton/Singleton.h"

namespace Tessary {

// The framework's own entry to the advert mediation wrapper; the game shows its adverts through AdsManager.
class MaxApplovinAdsManager : public Singleton<MaxApplovinAdsManager> {
public:
    void Initialize() { maxApplovinAds.Initialize(); }
    void ShowRewarded(MaxApplovinAds::RewardedCallback callback) { maxApplovinAds.ShowRewardedAd(std::move(callback)); }
    bool IsRewadedAdLoaded() const { return maxApplovinAds.IsRewardedAdLoaded(); }
    void ShowInterstitialAd() { maxApplovinAds.ShowInterstitialAd(); }
    bool IsInterstitialLoaded() const { return maxApplovinAds.IsInterstitialLoaded(); }
    void ShowMediationDebugger() { platform::AdsService::ShowMediationDebugger(); }

private:
    MaxApplovinAds maxApplovinAds;
};

}  // namespace Tessary
