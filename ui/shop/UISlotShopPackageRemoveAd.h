#pragma once

#include "ui/shop/UISlotShopPackage.h"

namespace UI {

// The package that removes the adverts.
class UISlotShopPackageRemoveAd : public UISlotShopPackage {
public:
    void OnRefresh() override;

    platform::WeakRef<UIText> txtPrice;
};

}  // namespace UI
