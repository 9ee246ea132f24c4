#pragma once

#include "userdata/RecordShopTableState.h"

// The shop-side table rules' questions with the reward rules behind them: an event-pass step whose reward is the
// dynamic pet rolls its pet on the first question and keeps it in the pass record.
class RuleShopTableState : public RecordShopTableState {
public:
    std::string GetDynamicPetReward(const std::string& passKey, EventRewardType type) const override;
};
