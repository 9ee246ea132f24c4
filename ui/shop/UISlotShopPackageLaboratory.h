#pragma once

#include "ui/shop/UISlotShopPackage.h"

namespace UI {

// The laboratory package: its purchase widens the laboratories at once.
class UISlotShopPackageLaboratory : public UISlotShopPackage {
public:
    void OnRefresh() override;

    platform::WeakRef<UIText> txtPrice;

protected:
    std::function<void()> SuccessEffects() const override;
};

}  // namespace UI
