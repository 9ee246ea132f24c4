/*
 * Writes the package's name and price, then fills its reward entries.
 */
#include "ui/shop/UISlotShopPackageRemoveAd.h"

namespace UI {

void UISlotShopPackageRemoveAd::OnRefresh() {
    UISlotShopPackage::OnRefresh();
    ShowPrice(txtPrice);
    OnRefreshSlots();
}

}  // namespace UI
