#pragma once

#include <vector>

#include "platform/engine/WeakRef.h"
#include "ui/shop/UISlotShopBase.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace UI {

class UISlotShopPackageDiscountPrice;
class UISlotShopReward;
class UIText;

// A package product: its name and reward entries, the timed discount when it has one, and a body tap that opens
// the package offer. Under discount every purchase buys the discounted twin.
class UISlotShopPackage : public UISlotShopBase {
public:
    void OnEnter(const std::string& key) override;
    void OnExit() override;
    void OnRefresh() override;
    // One reward entry per reward of the row, growing or shrinking the ones made before.
    virtual void MatchRewardSlot();
    virtual void OnRefreshSlots();
    virtual void OnBtnBody();

    const std::vector<platform::WeakRef<UISlotShopReward>>& rewardSlots() const { return slots; }

    platform::WeakRef<UIText> txtName;
    platform::WeakRef<platform::Transform> rewardHolder;
    platform::WeakRef<platform::GameObject> pfSlot;
    // The template the entries are made from (the hidden pfSlot is its look in the slot's own template): texts
    // are not carried by copies of a scene object.
    std::string pfSlotPath;
    platform::WeakRef<UISlotShopPackageDiscountPrice> discountDiscountPrice;

protected:
    std::string ProductToBuy() const override;
    // The row's price text into the field.
    void ShowPrice(const platform::WeakRef<UIText>& field) const;

    std::vector<platform::WeakRef<UISlotShopReward>> slots;
};

}  // namespace UI
