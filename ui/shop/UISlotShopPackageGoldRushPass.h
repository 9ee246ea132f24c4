#pragma once

#include "ui/shop/UISlotShopPackage.h"

namespace UI {

// The gold-rush pass: its value; its buy button opens the gold-rush pass offer, which sells it.
class UISlotShopPackageGoldRushPass : public UISlotShopPackage {
public:
    void OnRefresh() override;
    void OnBtnClick() override;

    platform::WeakRef<UIText> txtValue;
};

}  // namespace UI
