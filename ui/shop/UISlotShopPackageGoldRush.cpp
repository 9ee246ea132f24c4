/*
 * Draws name, price and rewards, and adds the gold-rush package slot as the effect of a purchase.
 */
#include "ui/shop/UISlotShopPackageGoldRush.h"

#include "rules/Logic_Rush.h"

namespace UI {

void UISlotShopPackageGoldRush::OnRefresh() {
    UISlotShopPackage::OnRefresh();
    ShowPrice(txtPrice);
    OnRefreshSlots();
}

std::function<void()> UISlotShopPackageGoldRush::SuccessEffects() const {
    return [] { Logic_Rush::GoldRush::AddPackageSlot(); };
}

}  // namespace UI
