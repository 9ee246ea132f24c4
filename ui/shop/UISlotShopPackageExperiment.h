#pragma once

#include "ui/shop/UISlotShopPackage.h"

namespace UI {

// The experiment package: automatic assignment and more research points.
class UISlotShopPackageExperiment : public UISlotShopPackage {
public:
    void OnRefresh() override;

    platform::WeakRef<UIText> txtPrice;
};

}  // namespace UI
