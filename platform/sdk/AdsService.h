#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/sdk/SdkService.h"

namespace platform {

// The mediation SDK's record of one shown advert, as far as the game reads it.
struct AdInfo {
    std::string NetworkName;
    double Revenue = 0.0;  // US dollars
    std::string AdUnitIdentifier;
    std::string AdFormat;
};

// The stand-in of the advert mediation SDK. It starts when given a key, and a desktop never has an advert to
// show: loads stay unanswered, nothing is ever ready. Tests script a ready advert and what showing it does, or
// raise any notification themselves through the listeners; the readiness says when the SDK's own notifications
// arrive.
class AdsService {
public:
    // The SDK's notifications for one advert kind, each with the unit id.
    struct Listener {
        std::function<void(const std::string& unitId, const AdInfo&)> loaded;
        std::function<void(const std::string& unitId, int errorCode)> loadFailed;
        std::function<void(const std::string& unitId, int errorCode, const AdInfo&)> displayFailed;
        std::function<void(const std::string& unitId, const AdInfo&)> displayed;
        std::function<void(const std::string& unitId, const AdInfo&)> clicked;
        std::function<void(const std::string& unitId, const AdInfo&)> hidden;
        std::function<void(const std::string& unitId, const AdInfo&)> rewardReceived;  // rewarded adverts only
        std::function<void(const std::string& unitId, const AdInfo&)> revenuePaid;
    };
    // What a ready advert does when shown, as a test scripts it.
    enum class Showing { Earned, Closed, DisplayFails };

    static constexpr int NO_FILL = 204;

    static SdkService& service();

    // The key is kept for the SDK and never logged. `initialized` runs once the SDK reports itself started.
    static void SetSdkKey(const std::string& key);
    static void InitializeSdk(std::function<void()> initialized);
    static bool isInitialized();

    static void SetRewardedListener(Listener listener);
    static void SetInterstitialListener(Listener listener);
    static const Listener& rewardedListener();
    static const Listener& interstitialListener();

    static void LoadRewardedAd(const std::string& unitId);
    static bool IsRewardedAdReady(const std::string& unitId);
    static void ShowRewardedAd(const std::string& unitId);
    static void LoadInterstitial(const std::string& unitId);
    static bool IsInterstitialReady(const std::string& unitId);
    static void ShowInterstitial(const std::string& unitId);
    static void ShowMediationDebugger();

    // Tests: from now on a started SDK has an advert ready for every unit, and showing it does `showing` with
    // `info`; none to go back to no advert.
    static void ScriptAdvert(std::optional<Showing> showing, AdInfo info = {});
    static int loadRequests();
    static int showRequests();
    static const std::string& lastShownUnit();

    static void Reset();
};

}  // namespace platform
