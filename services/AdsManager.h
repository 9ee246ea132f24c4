#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/sdk/AdsService.h"
#include "rules/eResult.h"

class IAds;

// The game's entry to rewarded adverts: it waits up to 10 s of real time for an advert to be ready, shows it,
// answers the request once, counts the watched adverts and reports each advert's outcome. One request at a
// time: a new one replaces the one before, which then gets no answer. Started at the title; before that there is
// no provider and every request is granted after half a second, with a warning.
class AdsManager {
public:
    static constexpr float READY_WAIT_SEC = 10.0f;
    static constexpr float NO_PROVIDER_SEC = 0.5f;
    // The network names of the two records the game makes itself.
    static constexpr const char* NOT_READY_NETWORK = "AdIsNotReady";
    static constexpr const char* LOCAL_NETWORK = "LocalAds";
    static constexpr const char* AD_PLATFORM = "AppLovin";

    static void Initialize();
    static bool IsRewardedAdReady();
    // onComplete gets Success or Failure once for each request that reaches the provider or the local grant.
    static void ShowRewardVideoAds(const std::string& impression, std::function<void(eResult)> onComplete);
    static void EndRewardVideoAds(bool success, const std::optional<platform::AdInfo>& adInfo);
    static void OnProcessAdIsNotReady();
    // The "ad_impression" record of a watched advert, sent straight to the analytics service while logging is on.
    static void SendAdditionalLog(const platform::AdInfo& info);
    // Sends the revenue event of the step once the revenue added up under "Ad_revenue_{step}" reaches
    // step × 0.1 US dollars, then counts again from 0.
    static void SetEventTotalAdsRevenue(double adRevenue, int step);

    // The provider, or null before Initialize.
    static IAds* Ads();
    static const std::string& impression();

    static void Reset();
};
