#pragma once

#include "platform/engine/WeakRef.h"
#include "ui/shop/UIShopTab.h"

namespace UI {

class UIShopCategoryPackage;
class UIShopCategoryPackageEventFree;

// An event world's packages sub-tab: the world's free package over its other packages.
class UIShopTabEventPackage : public UIShopTab {
public:
    platform::WeakRef<UIShopCategoryPackageEventFree> eventFree;
    platform::WeakRef<UIShopCategoryPackage> package;

    void OnRefresh() override { RefreshCategories(); }

protected:
    std::vector<std::pair<UIShopCategory*, ShopCategory>> Categories() const override;
};


}  // namespace UI
