#pragma once

#include "ui/shop/UISlotShopPackage.h"

namespace UI {

// The rush-manager package: its purchase opens the package seats of the gold rush.
class UISlotShopPackageGoldRush : public UISlotShopPackage {
public:
    void OnRefresh() override;

    platform::WeakRef<UIText> txtPrice;

protected:
    std::function<void()> SuccessEffects() const override;
};

}  // namespace UI
