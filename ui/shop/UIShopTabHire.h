#pragma once

#include "platform/engine/WeakRef.h"
#include "ui/shop/UIShopTab.h"

namespace UI {

class UIShopCategoryManagerDaily;
class UIShopCategoryManagerGacha;

// The hire sub-tab: the manager draws and today's daily managers.
class UIShopTabHire : public UIShopTab {
public:
    platform::WeakRef<UIShopCategoryManagerGacha> gacha;
    platform::WeakRef<UIShopCategoryManagerDaily> managerDaily;

    void OnRefresh() override { RefreshCategories(); }

protected:
    std::vector<std::pair<UIShopCategory*, ShopCategory>> Categories() const override;
};

}  // namespace UI
