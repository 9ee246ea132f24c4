#pragma once

#include "ui/shop/UISlotShopPackage.h"

namespace UI {

// An event world's pass: its name and price; a body tap opens the pass offer of the row's world.
class UISlotShopPackageEventPass : public UISlotShopPackage {
public:
    void OnRefresh() override;
    void OnBtnBody() override;

    platform::WeakRef<UIText> txtPrice;
};

}  // namespace UI
