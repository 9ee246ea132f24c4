#pragma once

#include "platform/engine/WeakRef.h"
#include "ui/shop/UIShopTab.h"

namespace UI {

class UIShopCategoryPackage;
class UIShopCategoryPackageSpecial;

// The packages sub-tab: the special packages (shown once the first of them is unlocked) over the plain ones.
class UIShopTabPackage : public UIShopTab {
public:
    platform::WeakRef<UIShopCategoryPackageSpecial> special;
    platform::WeakRef<UIShopCategoryPackage> package;

    void OnRefresh() override;
    static bool IsUnlockSpecial();

protected:
    std::vector<std::pair<UIShopCategory*, ShopCategory>> Categories() const override;
};

}  // namespace UI
