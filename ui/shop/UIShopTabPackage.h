#pragma once

#include "platform/engine/WeakRef.h"
#include "ui/shop/UIShopTab.h"

namespace UI {

class UIShopCategoryPackage;

// The packages sub-tab.
class UIShopTabPackage : public UIShopTab {
public:
    platform::WeakRef<UIShopCategoryPackage> package;

    void OnRefresh() override { RefreshCategories(); }

protected:
    std::vector<std::pair<UIShopCategory*, ShopCategory>> Categories() const override;
};

}  // namespace UI
