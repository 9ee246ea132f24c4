/*
 * Forwards advert calls to a mediation wrapper that exists only from Initialize on; before that
 * the validity and ready checks answer false, and a show request is answered at once with failure
 * and no advert data.
 */
#include "services/AdsMax.h"

#include <utility>

#include "Tessary/Log/LogEx.h"

bool AdsMax::IsValid() const { return max != nullptr && max->IsIntialized(); }

void AdsMax::Initialize() {
    max = std::make_unique<Tessary::MaxApplovinAds>();
    max->Initialize();
}

bool AdsMax::IsRewardedAdReady() const { return max != nullptr && max->IsRewardedAdLoaded(); }

void AdsMax::LoadRewardAd() { LogEx::E(Log::SendEvent, "LoadRewardedAds Not Implement!"); }

void AdsMax::ShowRewardVideoAds(RewardedCallback onRewardedVideoComplete) {
    if (max == nullptr) {
        if (onRewardedVideoComplete) onRewardedVideoComplete(false, std::nullopt);
        return;
    }
    max->ShowRewardedAd(std::move(onRewardedVideoComplete));
}
