#pragma once

#include "ui/shop/UISlotShopPackage.h"

namespace UI {

// The package that lengthens offline earnings.
class UISlotShopPackageOfflineTime : public UISlotShopPackage {
public:
    void OnRefresh() override;

    platform::WeakRef<UIText> txtPrice;
};

}  // namespace UI
