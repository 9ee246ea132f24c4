#include "services/AdsManager.h"

#include "Tessary/Log/LogEx.h"
#include "platform/sdk/AdsService.h"

void AdsManager::Initialize() { platform::AdsService::Initialize(nullptr); }

void AdsManager::ShowRewardVideoAds(const std::string& impression, std::function<void(eResult)> onComplete) {
    using Result = platform::AdsService::RewardedResult;
    platform::AdsService::ShowRewardedVideo(impression, [impression, onComplete = std::move(onComplete)](Result r) {
        eResult result = eResult::None;
        switch (r) {
            case Result::Earned:
                result = eResult::Success;
                break;
            case Result::NotEarned:
                result = eResult::Failure;
                break;
            case Result::NoAdvert:
                LogEx::W(Log::SendEvent, "no advert available for " + impression);
                break;
        }
        if (onComplete) onComplete(result);
    });
}
