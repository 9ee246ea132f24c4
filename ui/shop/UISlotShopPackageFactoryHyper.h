#pragma once

#include "ui/shop/UISlotShopPackage.h"

namespace UI {

// A factory booster package: its purchase tells the world to apply the boost and recount the income.
class UISlotShopPackageFactoryHyper : public UISlotShopPackage {
public:
    void OnRefresh() override;

    platform::WeakRef<UIText> txtPrice;

protected:
    std::function<void()> SuccessEffects() const override;
};

}  // namespace UI
