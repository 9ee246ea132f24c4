#pragma once

#include "rules/IQuestCompleteLog.h"

// A paid quest's event and property mark, reported through the analytics manager.
class QuestCompleteLog : public IQuestCompleteLog {
public:
    void SetDirtyProperty() override;
    void SendQuestComplete(const std::string& questKey, RewardType rewardType, const std::string& targetKey,
                           bool isAdImpression, bool isAd) override;
};
