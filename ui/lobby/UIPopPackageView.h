#pragma once

#include <string>
#include <vector>

#include "platform/engine/WeakRef.h"
#include "ui/UIPopupViewT.h"
#include "ui/lobby/UIPopPackageModel.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform
namespace UI {
class ActiveToggler;
class UISlotShopRewardPackage;
class UIText;
}  // namespace UI
class UIPopPackageDiscountButton;

// A package's own offer: its name, its rewards and its price, or while the package is discounted the twin's prices
// and the time left. Buying buys the twin while discounted; the opener's close action then waits for the reward
// screen.
class UIPopPackageView : public UI::UIPopupViewT<UIPopPackageModel> {
public:
    platform::WeakRef<UI::UIText> txtPackageName;
    platform::WeakRef<UI::UIText> txtPrice;
    platform::WeakRef<platform::Transform> rewardHolder;
    platform::WeakRef<platform::GameObject> pfSlot;  // the entry's look in the layout, kept hidden
    std::string pfSlotPath;                          // the entry's template: each reward's entry is made from it
    platform::WeakRef<UI::ActiveToggler> toggleDiscount;
    platform::WeakRef<UIPopPackageDiscountButton> discountButton;
    std::vector<platform::WeakRef<UI::UISlotShopRewardPackage>> rewardSlots;

    void OnEnter(UIPopPackageModel* model) override;
    void OnRefresh() override;
    void OnExit() override;
    void GenerateRewardSlots();
    void OnBtnPurchase();
    static void OnPurchaseSuccess(const std::string& productKey);
    // The discount stopped or started since the offer was drawn: drawn again by the current one.
    void OnDiscountChanged();

    bool showsDiscount() const { return discountShown_; }

private:
    void StartDiscount();
    void StopDiscount();

    bool discountShown_ = false;
};
