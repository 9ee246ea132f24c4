/*
 * Redraws name, price and reward entries together on each refresh.
 */
#include "ui/shop/UISlotShopPackageOfflineTime.h"

namespace UI {

void UISlotShopPackageOfflineTime::OnRefresh() {
    UISlotShopPackage::OnRefresh();
    ShowPrice(txtPrice);
    OnRefreshSlots();
}

}  // namespace UI
