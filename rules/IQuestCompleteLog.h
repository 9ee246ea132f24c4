#pragma once

#include <string>

#include "tables/RewardType.h"

// Analytics as a paid quest reaches it.
class IQuestCompleteLog {
public:
    virtual ~IQuestCompleteLog() = default;
    virtual void SetDirtyProperty() = 0;
    // isAd: the reward was multiplied by a watched advert.
    virtual void SendQuestComplete(const std::string& questKey, RewardType rewardType, const std::string& targetKey,
                                   bool isAdImpression, bool isAd) = 0;
};
