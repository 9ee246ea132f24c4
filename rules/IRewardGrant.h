#pragma once

#include <vector>

#include "kinds/Contents.h"
#include "rules/RewardInfo.h"

// Pays rewards into the player's records the way a reward box does: every grant under its source tag, the refresh
// messages, then one save.
class IRewardGrant {
public:
    virtual ~IRewardGrant() = default;
    virtual void Grant(const std::vector<RewardInfo>& rewards, Contents contents) = 0;
};
