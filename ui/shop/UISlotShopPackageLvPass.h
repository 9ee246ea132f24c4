#pragma once

#include "ui/shop/UISlotShopPackage.h"

namespace UI {

// The level pass: its value; both its buttons open the level-pass offer, which sells it.
class UISlotShopPackageLvPass : public UISlotShopPackage {
public:
    void OnRefresh() override;
    void OnBtnClick() override;

    platform::WeakRef<UIText> txtValue;
};

}  // namespace UI
