/*
 * Draws a manager package and drives its portrait alongside the slot: the portrait is entered with
 * the row's manager key, refreshed last in each redraw and exited before the base slot.
 */
#include "ui/shop/UISlotShopPackagePachinko.h"

#include <string>

#include "tables/TableShopData.h"
#include "ui/UIManagerSpineRenderer.h"
#include "ui/text/UIText.h"

namespace UI {

void UISlotShopPackagePachinko::OnEnter(const std::string& key) {
    UISlotShopPackage::OnEnter(key);
    if (UIManagerSpineRenderer* portrait = spineRender.get(); portrait != nullptr && tblShop != nullptr)
        portrait->OnEnter(tblShop->managerKey());
}

void UISlotShopPackagePachinko::OnRefresh() {
    UISlotShopPackage::OnRefresh();
    // The base call returns early without a row, but that does not stop this method, and the lines
    // below read the row directly.
    if (tblShop == nullptr) return;
    // The crossed-out price stands only beside a discounted price.
    if (UIText* text = txtPriceBefore.get())
        text->SetText(tblShop->priceBefore() > 0.0f ? tblShop->GetPriceBefore() : std::string());
    ShowPrice(txtPrice);
    if (UIText* text = txtValue.get()) text->SetText(tblShop->GetValueStr());
    if (UIText* text = txtBuylimit.get()) text->SetText(tblShop->GetLimitStr());
    OnRefreshSlots();
    if (UIManagerSpineRenderer* portrait = spineRender.get()) portrait->OnRefresh();
}

void UISlotShopPackagePachinko::OnExit() {
    if (UIManagerSpineRenderer* portrait = spineRender.get()) portrait->OnExit();
    UISlotShopPackage::OnExit();
}

}  // namespace UI
