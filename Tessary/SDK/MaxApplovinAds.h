#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Tessary/SDK/SDKMaxApplovinSettings.h"
#include "platform/sdk/AdsService.h"

namespace Tessary {

// The framework's wrapper of the advert mediation SDK: it starts the SDK with the settings' key, keeps one
// rewarded advert loading and hands the shown advert's outcome to the callback of that showing. The interstitial
// half follows the same pattern and answers no one.
class MaxApplovinAds {
public:
    using RewardedCallback = std::function<void(bool success, const std::optional<platform::AdInfo>& adInfo)>;

    MaxApplovinAds() = default;
    MaxApplovinAds(const MaxApplovinAds&) = delete;
    MaxApplovinAds& operator=(const MaxApplovinAds&) = delete;
    // The SDK's notifications reach this wrapper no more.
    ~MaxApplovinAds();

    // The SDK key, copied from the settings when first asked for (empty when the build sets none).
    static const std::string& maxSdkID();
    // Tests: the settings read in place of the asset's, until the registries reset.
    static void UseSettings(const SDKMaxApplovinSettings& settings);

    void Initialize();
    bool IsIntialized() const;

    bool IsRewardedAdLoaded() const;
    void LoadRewardedAd();
    // Shows the ready advert; with none ready, asks for one and answers (false, no ad info) at once.
    void ShowRewardedAd(RewardedCallback onRewardedAd);

    bool IsInterstitialLoaded() const;
    void LoadInterstitial();
    void ShowInterstitialAd();

    const std::string& rewardedUnitID() const { return rewardedUnitID_; }
    const std::string& interstitialUnitID() const { return interstitialUnitID_; }

private:
    void OnSdkInitialize();
    void Initialize_Rewarded();
    void Initialize_Interstitial();

    // The SDK answers through callbacks that outlive no wrapper: they hold this token weakly.
    std::shared_ptr<MaxApplovinAds*> alive_ = std::make_shared<MaxApplovinAds*>(this);
    std::string interstitialUnitID_;
    std::string rewardedUnitID_;
    RewardedCallback onRewardedAd;
    bool checkRewardedWatch = false;
};

}  // namespace Tessary
