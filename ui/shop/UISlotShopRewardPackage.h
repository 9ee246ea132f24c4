#pragma once

#include "ui/shop/UISlotShopReward.h"

namespace UI {

// A reward line of the package offer: the reward's name with its amount; perk lines are taller.
class UISlotShopRewardPackage : public UISlotShopReward {
public:
    void OnEnter(const RewardInfo& rInfo) override;
    void OnRefresh() override;
    void SetTextOnlyName();
};

}  // namespace UI
