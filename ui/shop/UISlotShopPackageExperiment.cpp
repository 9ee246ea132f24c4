/*
 * Draws the package's name, price and reward entries on each refresh.
 */
#include "ui/shop/UISlotShopPackageExperiment.h"

namespace UI {

void UISlotShopPackageExperiment::OnRefresh() {
    UISlotShopPackage::OnRefresh();
    ShowPrice(txtPrice);
    OnRefreshSlots();
}

}  // namespace UI
