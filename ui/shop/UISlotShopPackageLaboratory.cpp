/*
 * Draws name, price and rewards, and refreshes the laboratory data after a purchase.
 */
#include "ui/shop/UISlotShopPackageLaboratory.h"

#include "userdata/LaboratoryInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace UI {

void UISlotShopPackageLaboratory::OnRefresh() {
    UISlotShopPackage::OnRefresh();
    ShowPrice(txtPrice);
    OnRefreshSlots();
}

std::function<void()> UISlotShopPackageLaboratory::SuccessEffects() const {
    return [] {
        // User data is looked up when the effect runs, not when it is made.
        if (UserData::UserDataCore* data = User::data()) data->labInfo()->RefreshPackageLabPurchased();
    };
}

}  // namespace UI
