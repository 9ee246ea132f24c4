/*
 * Draws the pass with its name and value; its buy button opens the level-pass popup instead of
 * starting a purchase on this slot.
 */
#include "ui/shop/UISlotShopPackageLvPass.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "tables/TableShopData.h"
#include "ui/text/UIText.h"

namespace UI {

void UISlotShopPackageLvPass::OnRefresh() {
    UISlotShopPackage::OnRefresh();
    if (UIText* value = txtValue.get(); value != nullptr && tblShop != nullptr) value->SetText(tblShop->GetValueStr());
}

void UISlotShopPackageLvPass::OnBtnClick() { Tessary::UIStateManager::Send(EventName::UI::OpenUIPopLvPass); }

}  // namespace UI
