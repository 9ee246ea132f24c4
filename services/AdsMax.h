#pragma once

#include <memory>

#include "Tessary/SDK/MaxApplovinAds.h"
#include "services/IAds.h"

// The game's advert provider over the framework's mediation wrapper.
class AdsMax : public IAds {
public:
    bool IsValid() const override;
    void Initialize() override;
    bool IsRewardedAdReady() const override;
    // Loading is the wrapper's own business; asking here is reported.
    void LoadRewardAd() override;
    void ShowRewardVideoAds(RewardedCallback onRewardedVideoComplete) override;

private:
    std::unique_ptr<Tessary::MaxApplovinAds> max;
};
