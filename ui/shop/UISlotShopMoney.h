#pragma once

#include "ui/shop/UISlotShop.h"

namespace UI {

// A money product: its reward is seconds of production, shown and confirmed as the money they make now.
class UISlotShopMoney : public UISlotShop {
public:
    void OnEnter(const std::string& key) override;
    void OnRefresh() override;
    // The converted amount, whatever the index.
    Tessary::BigNum GetRewardAmount(int rewardIndex) override;
};

}  // namespace UI
