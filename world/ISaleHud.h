#pragma once

#include <memory>
#include <string>

#include "Tessary/BigNum/BigNum.h"

namespace platform {
class Transform;
}
class ISaleHudElement;

// The HUD pool's elements for the sale floor and its truck. Each answer is the element until its OnExit; none when
// it could not be made.
class ISaleHud {
public:
    static constexpr const char* HUD_PACKER_MONEY = "HUDPackerMoney";
    static constexpr const char* HUD_TOUCH_ARROW = "HUDTouchArrow";
    static constexpr const char* HUD_ACTION_GAGE = "HUDActionGage";
    static constexpr const char* HUD_TRUCK_MONEY_BAR = "HUDTruckMoneyBar";

    virtual ~ISaleHud() = default;
    // The element of that name, keyed by the sale factory's key; the trip gauge comes at scale 2.
    virtual std::shared_ptr<ISaleHudElement> Spawn(const std::string& name, const std::string& facKey) = 0;
    // "HUDPopReward" with the reward key and amount, shown at the holder.
    virtual void PopReward(const std::string& rewardKey, const Tessary::BigNum& value, platform::Transform* holder) = 0;
};
