/*
 * Runs one rewarded advert request at a time and reports its result once through the stored
 * callback. A request shows the advert at once if it is ready, waits for it under a loading
 * overlay if not, or is granted locally when no provider exists. These paths end in
 * EndRewardVideoAds, which calls back first and then counts and logs. Provider, callback and
 * placement sit in one shared state that Reset replaces, so code running after a wait must read it
 * again.
 */
#include "services/AdsManager.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "Tessary/Config/GameConfig.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/SDK/FirebaseManager.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "Tessary/Text/StringEx.h"
#include "flow/ToastNotice.h"
#include "flow/UILoadingEx.h"
#include "platform/storage/Preferences.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Timing.h"
#include "platform/engine/YieldInstruction.h"
#include "services/AdsMax.h"
#include "services/LogManager.h"
#include "userdata/PlayInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

// The readiness wait and the local grant run under this tag, so that a new request stops them.
constexpr const char* ROUTINE_TAG = "AdsManager";

// The callback and the placement belong to the latest request; a new one overwrites them.
struct State {
    std::unique_ptr<IAds> Ads;
    std::function<void(eResult)> OnRewardVideoComplete;
    std::string impression;
};

State& S() {
    static State s;
    // A static initialiser, so Reset is enrolled once, on the first use of the state.
    static const bool enrolled = (Tessary::SingletonRegistry::Enrol(&AdsManager::Reset), true);
    (void)enrolled;
    return s;
}

// The game's own ad-info records are made from a name-to-value map, as the SDK's are.
platform::AdInfo MakeAdInfo(const std::map<std::string, std::string>& values) {
    platform::AdInfo info;
    if (const auto it = values.find("networkName"); it != values.end()) info.NetworkName = it->second;
    // std::stod throws on text that is not a number; the callers here pass "0".
    if (const auto it = values.find("revenue"); it != values.end()) info.Revenue = std::stod(it->second);
    return info;
}

platform::AdInfo NotReadyInfo() { return MakeAdInfo({{"networkName", AdsManager::NOT_READY_NETWORK}, {"revenue", "0"}}); }
platform::AdInfo LocalInfo() { return MakeAdInfo({{"networkName", AdsManager::LOCAL_NETWORK}, {"revenue", "0"}}); }

// Needs a provider: callers check for one first.
void Show() {
    S().Ads->ShowRewardVideoAds(
        [](bool success, const std::optional<platform::AdInfo>& info) { AdsManager::EndRewardVideoAds(success, info); });
}

platform::Routine WaitAdReady() {
    float timer = AdsManager::READY_WAIT_SEC;
    // The overlay is given a fifth more time than the wait, so it does not time out before the
    // last check: a wait of 10 seconds would get 12.
    UILoadingEx::Show(timer * 1.2f, nullptr);
    const platform::WaitForSecondsRealtime second(1.0f);
    for (;;) {
        co_yield second;
        timer -= 1.0f;
        // The provider is checked again at each tick because a Reset during the wait drops it.
        if (S().Ads && S().Ads->IsRewardedAdReady()) {
            Show();
            co_return;
        }
        // Tested after the readiness check, so an advert that becomes ready in the last second is
        // still shown.
        if (timer <= 0.0f) break;
    }
    UILoadingEx::Hide();
    // Reports the failure to the waiting caller, after the overlay is gone.
    AdsManager::OnProcessAdIsNotReady();
}

platform::Routine GrantLocally() {
    const platform::WaitForSecondsRealtime half(AdsManager::NO_PROVIDER_SEC);
    co_yield half;
    UILoadingEx::Hide();
    // Ends like a watched advert, so the local grant also raises totalAD and is logged with zero
    // revenue.
    AdsManager::EndRewardVideoAds(true, LocalInfo());
}

}  // namespace

void AdsManager::Initialize() {
    S().Ads = std::make_unique<AdsMax>();
    S().Ads->Initialize();
}

// Without a provider the answer is true, because the request would then be granted locally.
bool AdsManager::IsRewardedAdReady() { return !S().Ads || S().Ads->IsRewardedAdReady(); }

void AdsManager::ShowRewardVideoAds(const std::string& impression, std::function<void(eResult)> onComplete) {
    (void)platform::Timing::KillCoroutines(ROUTINE_TAG);
    // Stored after the old routines are stopped; otherwise an earlier wait could finish against
    // this request's callback.
    S().OnRewardVideoComplete = std::move(onComplete);
    S().impression = impression;
    if (!S().Ads) {
        LogEx::W(Log::SendEvent, "No advert provider yet: the advert of {0} is granted without one", impression);
        UILoadingEx::Show(NO_PROVIDER_SEC, nullptr);
        (void)platform::Timing::RunCoroutine(GrantLocally(), ROUTINE_TAG);
        return;
    }
    // Logged when a provider exists, before readiness is known, so attempts that end as not ready
    // are counted too.
    LogManager::SendAD_TRY(impression);
    if (S().Ads->IsRewardedAdReady()) {
        Show();
        return;
    }
    (void)platform::Timing::RunCoroutine(WaitAdReady(), ROUTINE_TAG);
}

void AdsManager::EndRewardVideoAds(bool success, const std::optional<platform::AdInfo>& adInfo) {
    // The callback is taken out of the state before it runs. A second end report then finds none,
    // and a new request made inside the callback keeps the one it stores.
    if (auto callback = std::exchange(S().OnRewardVideoComplete, nullptr))
        callback(success ? eResult::Success : eResult::Failure);
    if (!adInfo) {
        // Nothing was shown: the screen gets its overlay back now rather than at the overlay's time-out.
        UILoadingEx::Hide();
        return;
    }
    if (!success) {
        // A failure that carries ad info is logged with its network name; one without info
        // returned above, unlogged.
        LogManager::SendAD_FAIL(S().impression, adInfo->NetworkName);
        UILoadingEx::Hide();
        return;
    }
    // Counted only for a success that came with ad info.
    if (UserData::UserDataCore* core = User::data()) core->playInfo()->totalAD += 1;
    LogManager::SendAD_WATCH(S().impression, adInfo->NetworkName, adInfo->Revenue);
    LogManager::Send_UA_AD_VIEW();
    SendAdditionalLog(*adInfo);
}

void AdsManager::OnProcessAdIsNotReady() {
    ToastNotice::Send(StringEx::ToLang("Lo_AD_NotReady"));
    // Passing ad info makes this a logged failure instead of the silent one that missing info
    // stands for.
    EndRewardVideoAds(false, NotReadyInfo());
}

void AdsManager::SendAdditionalLog(const platform::AdInfo& info) {
    // Both the configuration switch and a usable Firebase instance are required.
    if (!GameConfig::Instance()->EnableLogEvent || !Tessary::FirebaseManager::IsValid()) return;
    using Parameter = Tessary::FirebaseManager::Parameter;
    const std::vector<Parameter> parameters = {
        {"ad_platform", std::string(AD_PLATFORM)}, {"ad_source", info.NetworkName},
        {"ad_unit_name", info.AdUnitIdentifier},   {"ad_format", info.AdFormat},
        {"value", info.Revenue},                   {"currency", std::string("USD")},
    };
    Tessary::FirebaseManager::Instance()->SendEvent("ad_impression", parameters);
}

// Adds up revenue per step in the preferences, so the total survives restarts, and sends one event
// when the step's threshold is reached.
void AdsManager::SetEventTotalAdsRevenue(double adRevenue, int step) {
    const std::string key = "Ad_revenue_" + std::to_string(step);
    float total = platform::Preferences::Shared().GetFloat(key, 0.0f) + static_cast<float>(adRevenue);
    // The threshold is a tenth of the step: for step 5 it is 0.5, so a stored 0.45 plus 0.07 sends
    // 0.52.
    if (total >= static_cast<float>(step) * 0.1f) {
        if (Tessary::FirebaseManager::IsValid()) {
            Tessary::FirebaseManager::Instance()->SendEvent(
                key, {{"currency", std::string("USD")}, {"value", static_cast<double>(total)}});
        }
        // Starts again from zero; the part above the threshold is not carried over.
        total = 0.0f;
    }
    platform::Preferences::Shared().SetFloat(key, total);
}

// Still owned by the state: the pointer is null before Initialize and dangles after Reset.
IAds* AdsManager::Ads() { return S().Ads.get(); }
const std::string& AdsManager::impression() { return S().impression; }
// Destroys the provider and drops a pending callback without calling it.
void AdsManager::Reset() { S() = State{}; }
