#pragma once

#include "ui/shop/UIShopCategory.h"

namespace UI {

// The packages of its world: a row shows unless it is locked behind an unlock key not yet unlocked, or it cannot be
// bought now and is one that disappears then.
class UIShopCategoryPackage : public UIShopCategory {
public:
    void OnRefresh() override { GenerateSlots(); }
    void GenerateSlots();
};

}  // namespace UI
