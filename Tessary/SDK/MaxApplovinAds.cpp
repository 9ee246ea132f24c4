/*
 * Drives the advert SDK from its key to a shown advert. Initialize hands over the key; the SDK's
 * ready answer then reads the unit ids, registers a listener for each advert kind that has one and
 * starts the first load. After that, a failed load, a failed display or a closed advert starts the
 * next load. ShowRewardedAd parks the caller's callback, and the listener takes it out when that
 * showing ends. The settings override and the copied key are shared by all instances.
 */
#include "Tessary/SDK/MaxApplovinAds.h"

#include <memory>
#include <utility>

#include "Tessary/Log/LogEx.h"
#include "Tessary/SDK/TessarySDK.h"
#include "Tessary/Singleton/SingletonRegistry.h"

namespace Tessary {

namespace {

struct Statics {
    std::unique_ptr<SDKMaxApplovinSettings> settings;  // tests' own, else the asset's
    std::optional<std::string> maxSdkID;
};

void ResetStatics();

Statics& St() {
    static Statics s;
    // A static initialiser runs once, so the reset is enrolled a single time, on first use of the
    // state. The comma expression only supplies a value to initialise with.
    static const bool enrolled = (SingletonRegistry::Enrol(&ResetStatics), true);
    (void)enrolled;
    return s;
}

void ResetStatics() { St() = Statics{}; }

const SDKMaxApplovinSettings& Settings() { return St().settings ? *St().settings : TessarySDK::MaxApplovin(); }

}  // namespace

const std::string& MaxApplovinAds::maxSdkID() {
    // The optional tells "not read yet" from "read and empty", so an empty key is kept as well and
    // not looked up again.
    if (!St().maxSdkID) St().maxSdkID = Settings().maxSdkID;
    return *St().maxSdkID;
}

void MaxApplovinAds::UseSettings(const SDKMaxApplovinSettings& settings) {
    St().settings = std::make_unique<SDKMaxApplovinSettings>(settings);
    // The copied key came from the former settings; dropping it makes the next maxSdkID call read
    // the new ones.
    St().maxSdkID.reset();
}

void MaxApplovinAds::Initialize() {
    // Without a key the SDK is not started from here, so OnSdkInitialize does not follow and no
    // listener is registered.
    if (maxSdkID().empty()) return;
    platform::AdsService::SetSdkKey(maxSdkID());
    platform::AdsService::InitializeSdk([alive = std::weak_ptr<MaxApplovinAds*>(alive_)] {
        // The lock fails once the wrapper is destroyed, and a late ready answer then does nothing.
        if (const auto self = alive.lock()) (*self)->OnSdkInitialize();
    });
}

MaxApplovinAds::~MaxApplovinAds() {
    // A unit id is filled in only on the way to registering its listener, so a non-empty id marks
    // one to remove. The listener's lambdas hold a bare this and must not outlive the wrapper.
    if (!rewardedUnitID_.empty()) platform::AdsService::SetRewardedListener({});
    if (!interstitialUnitID_.empty()) platform::AdsService::SetInterstitialListener({});
}

void MaxApplovinAds::OnSdkInitialize() {
    Initialize_Rewarded();
    Initialize_Interstitial();
}

void MaxApplovinAds::Initialize_Rewarded() {
    if (!Settings().aosRewardedUnitID.empty()) rewardedUnitID_ = Settings().aosRewardedUnitID;
    if (rewardedUnitID_.empty()) {
        LogEx::E(Log::SendEvent, "The rewarded advert unit id is empty; no rewarded advert is loaded");
        return;
    }
    platform::AdsService::Listener listener;
    listener.loadFailed = [this](const std::string&, int) { LoadRewardedAd(); };
    listener.displayFailed = [this](const std::string&, int, const platform::AdInfo&) {
        LoadRewardedAd();
        // The showing ends here: its callback hears it, with nothing shown.
        if (RewardedCallback callback = std::exchange(onRewardedAd, nullptr)) callback(false, std::nullopt);
    };
    listener.rewardReceived = [this](const std::string&, const platform::AdInfo&) { checkRewardedWatch = true; };
    listener.hidden = [this](const std::string&, const platform::AdInfo& info) {
        LoadRewardedAd();
        // The exchange empties the field before the call, so a callback that shows another advert
        // can park its own. A reward followed by closing gives (true, info); closing without a
        // reward gives (false, info).
        if (RewardedCallback callback = std::exchange(onRewardedAd, nullptr)) callback(checkRewardedWatch, info);
    };
    // The listener goes in before the first load, so that load's outcome already has a receiver.
    platform::AdsService::SetRewardedListener(std::move(listener));
    LoadRewardedAd();
}

void MaxApplovinAds::Initialize_Interstitial() {
    if (!Settings().aosInterstitialUnitID.empty()) interstitialUnitID_ = Settings().aosInterstitialUnitID;
    if (interstitialUnitID_.empty()) return;
    platform::AdsService::Listener listener;
    listener.loadFailed = [this](const std::string&, int) { LoadInterstitial(); };
    listener.displayFailed = [this](const std::string&, int, const platform::AdInfo&) { LoadInterstitial(); };
    listener.hidden = [this](const std::string&, const platform::AdInfo&) { LoadInterstitial(); };
    platform::AdsService::SetInterstitialListener(std::move(listener));
    LoadInterstitial();
}

bool MaxApplovinAds::IsIntialized() const { return platform::AdsService::isInitialized(); }

bool MaxApplovinAds::IsRewardedAdLoaded() const { return platform::AdsService::IsRewardedAdReady(rewardedUnitID_); }
void MaxApplovinAds::LoadRewardedAd() { platform::AdsService::LoadRewardedAd(rewardedUnitID_); }

void MaxApplovinAds::ShowRewardedAd(RewardedCallback callback) {
    if (!IsRewardedAdLoaded()) {
        LoadRewardedAd();
        if (callback) callback(false, std::nullopt);
        return;
    }
    onRewardedAd = std::move(callback);
    // Cleared for each showing, or a reward from the previous advert would count for this one.
    checkRewardedWatch = false;
    platform::AdsService::ShowRewardedAd(rewardedUnitID_);
}

bool MaxApplovinAds::IsInterstitialLoaded() const {
    return platform::AdsService::IsInterstitialReady(interstitialUnitID_);
}
void MaxApplovinAds::LoadInterstitial() { platform::AdsService::LoadInterstitial(interstitialUnitID_); }
void MaxApplovinAds::ShowInterstitialAd() {
    // With none ready this does nothing and asks for no load, unlike the rewarded half; loading is
    // left to the listener.
    if (IsInterstitialLoaded()) platform::AdsService::ShowInterstitial(interstitialUnitID_);
}

}  // namespace Tessary
