#pragma once

#include "rules/IOfflineReward.h"

// The world start's door to the offline sub-state's statics.
class OfflineReward : public IOfflineReward {
public:
    bool IsOfflineRewardRcvable(const std::string& worldKey) const override;
    void PopOfflineReward(const std::string& worldKey, std::function<void()> onClose) override;
};
