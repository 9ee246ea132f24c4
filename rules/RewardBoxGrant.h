#pragma once

#include <vector>

#include "rules/IRewardGrant.h"

// The reward grant over a reward box: the rewards boxed in order, granted under the tag, refreshed and saved.
class RewardBoxGrant : public IRewardGrant {
public:
    void Grant(const std::vector<RewardInfo>& rewards, Contents contents) override;
};
