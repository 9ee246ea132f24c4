#pragma once

#include "world/ISaleHud.h"

namespace UI {

// The sale floor's and the truck's HUD elements, taken from the HUD pool.
class SaleHud : public ISaleHud {
public:
    // An unknown name is logged and answers none.
    std::shared_ptr<ISaleHudElement> Spawn(const std::string& name, const std::string& facKey) override;
    void PopReward(const std::string& rewardKey, const Tessary::BigNum& value, platform::Transform* holder) override;
};

}  // namespace UI
