/*
 * Draws name, price and rewards, and supplies the effects of a successful purchase.
 */
#include "ui/shop/UISlotShopPackageFactoryHyper.h"

#include "Tessary/State/GameStateManager.h"
#include "flow/CachedDataManager.h"

namespace UI {

void UISlotShopPackageFactoryHyper::OnRefresh() {
    UISlotShopPackage::OnRefresh();
    ShowPrice(txtPrice);
    OnRefreshSlots();
}

std::function<void()> UISlotShopPackageFactoryHyper::SuccessEffects() const {
    return [] {
        Tessary::GameStateManager::Send("BuyFactoryPackage");
        // The manager may not exist at this moment, so that is checked before it is marked dirty.
        if (CachedDataManager::HasInstance()) CachedDataManager::In()->SetDirty();
    };
}

}  // namespace UI
