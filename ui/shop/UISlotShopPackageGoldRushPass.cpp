/*
 * Draws the pass with its name and value, without reward entries; its buy button opens the
 * gold-rush pass popup instead of starting a purchase on this slot.
 */
#include "ui/shop/UISlotShopPackageGoldRushPass.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "tables/TableShopData.h"
#include "ui/text/UIText.h"

namespace UI {

void UISlotShopPackageGoldRushPass::OnRefresh() {
    UISlotShopPackage::OnRefresh();
    if (UIText* value = txtValue.get(); value != nullptr && tblShop != nullptr) value->SetText(tblShop->GetValueStr());
}

void UISlotShopPackageGoldRushPass::OnBtnClick() { Tessary::UIStateManager::Send(EventName::UI::OpenUIPopRushPass); }

}  // namespace UI
