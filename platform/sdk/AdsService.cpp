/*
 * Plays the part of an advert SDK from one shared state that a test can script. The order is a
 * key, then InitializeSdk, and a scripted advert before anything counts as ready. Loads and shows
 * are counted at once, while their notifications are handed to the SdkService as closures. Those
 * closures carry their own copies, so a later change of listener or script does not alter an
 * answer already under way.
 */
#include "platform/sdk/AdsService.h"

#include <utility>

#include "platform/engine/StaticRegistries.h"

namespace platform {

namespace {

struct AdsState {
    bool hasKey = false;
    bool initialized = false;
    AdsService::Listener rewarded;
    AdsService::Listener interstitial;
    std::optional<AdsService::Showing> scripted;
    AdInfo scriptedInfo;
    int loads = 0;
    int shows = 0;
    std::string lastShown;
};

AdsState& TheAds() {
    static AdsState s;
    StaticRegistries::Enrol("adverts stand-in", &AdsService::Reset, [] {
        return !TheAds().hasKey && !TheAds().initialized && !TheAds().scripted && TheAds().loads == 0 && TheAds().shows == 0;
    });
    return s;
}

// No earlier load is asked for, and showing does not use the advert up: it stays ready until the
// script or the state changes.
bool Ready(const std::string& unitId) { return TheAds().initialized && TheAds().scripted.has_value() && !unitId.empty(); }

// Scripted values win and only the gaps are filled: an info with just a revenue gets the unit id
// asked for and the format of the call.
AdInfo InfoFor(const std::string& unitId, const char* format) {
    AdInfo info = TheAds().scriptedInfo;
    if (info.AdUnitIdentifier.empty()) info.AdUnitIdentifier = unitId;
    if (info.AdFormat.empty()) info.AdFormat = format;
    return info;
}

void Load(const AdsService::Listener& listener, const std::string& unitId, const char* format) {
    ++TheAds().loads;
    // A desktop has no inventory: the load stays open, and no failure answers that would start a retry loop.
    if (!Ready(unitId)) return;
    const AdInfo info = InfoFor(unitId, format);
    // Copies the callback, since the listener in the shared state may be replaced before the
    // answer runs. An unset callback is skipped.
    AdsService::service().Answer([loaded = listener.loaded, unitId, info] {
        if (loaded) loaded(unitId, info);
    });
}

void Show(const AdsService::Listener& listener, const std::string& unitId, const char* format) {
    ++TheAds().shows;
    TheAds().lastShown = unitId;
    const AdInfo info = InfoFor(unitId, format);
    // Decided at the call, not at delivery. None stands for no advert, and the closure reports it
    // as a display failure.
    const std::optional<AdsService::Showing> showing = Ready(unitId) ? TheAds().scripted : std::nullopt;
    AdsService::service().Answer([listener, unitId, info, showing] {
        if (!showing || *showing == AdsService::Showing::DisplayFails) {
            if (listener.displayFailed) listener.displayFailed(unitId, AdsService::NO_FILL, info);
            return;
        }
        // Notifications go out in a fixed order: displayed, reward, revenue, hidden. With Closed
        // only the first and last are sent.
        if (listener.displayed) listener.displayed(unitId, info);
        if (*showing == AdsService::Showing::Earned) {
            if (listener.rewardReceived) listener.rewardReceived(unitId, info);
            if (listener.revenuePaid) listener.revenuePaid(unitId, info);
        }
        if (listener.hidden) listener.hidden(unitId, info);
    });
}

}  // namespace

SdkService& AdsService::service() {
    static SdkService s("adverts");
    return s;
}

// Records only whether a key was given, not its text; an empty key takes the permission to start
// away again.
void AdsService::SetSdkKey(const std::string& key) { TheAds().hasKey = !key.empty(); }

void AdsService::InitializeSdk(std::function<void()> initialized) {
    if (!TheAds().hasKey) return;  // the SDK does not start without its key
    service().Answer([initialized = std::move(initialized)] {
        // Set before the callback, so a load made inside it already finds the SDK started.
        TheAds().initialized = true;
        if (initialized) initialized();
    });
}

bool AdsService::isInitialized() { return TheAds().initialized; }

void AdsService::SetRewardedListener(Listener listener) { TheAds().rewarded = std::move(listener); }
void AdsService::SetInterstitialListener(Listener listener) { TheAds().interstitial = std::move(listener); }
// Refers to the live state, so it shows whatever listener is set later.
const AdsService::Listener& AdsService::rewardedListener() { return TheAds().rewarded; }
const AdsService::Listener& AdsService::interstitialListener() { return TheAds().interstitial; }

void AdsService::LoadRewardedAd(const std::string& unitId) { Load(TheAds().rewarded, unitId, "REWARDED"); }
bool AdsService::IsRewardedAdReady(const std::string& unitId) { return Ready(unitId); }
void AdsService::ShowRewardedAd(const std::string& unitId) { Show(TheAds().rewarded, unitId, "REWARDED"); }
void AdsService::LoadInterstitial(const std::string& unitId) { Load(TheAds().interstitial, unitId, "INTER"); }
bool AdsService::IsInterstitialReady(const std::string& unitId) { return Ready(unitId); }
void AdsService::ShowInterstitial(const std::string& unitId) { Show(TheAds().interstitial, unitId, "INTER"); }
void AdsService::ShowMediationDebugger() {}  // a desktop has no mediation to inspect

void AdsService::ScriptAdvert(std::optional<Showing> showing, AdInfo info) {
    TheAds().scripted = showing;
    TheAds().scriptedInfo = std::move(info);
}

int AdsService::loadRequests() { return TheAds().loads; }
int AdsService::showRequests() { return TheAds().shows; }
const std::string& AdsService::lastShownUnit() { return TheAds().lastShown; }
// Clears the key, listeners, script and counters in place. The SdkService is a separate static and
// is not touched.
void AdsService::Reset() { TheAds() = AdsState{}; }

}  // namespace platform
