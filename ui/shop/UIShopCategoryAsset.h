#pragma once

#include "ui/shop/UIShopCategory.h"

namespace UI {

// A panel of currency products: every row of its world and category, in table order.
class UIShopCategoryAsset : public UIShopCategory {
public:
    void OnRefresh() override { GenerateSlots(); }
    void GenerateSlots();
};

}  // namespace UI
