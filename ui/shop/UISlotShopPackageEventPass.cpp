/*
 * Draws the event pass with its name and price, without building reward entries, and opens the
 * offer for the world given in its row.
 */
#include "ui/shop/UISlotShopPackageEventPass.h"

#include "Tessary/Event/EventName.h"
#include "flow/PopupRequest.h"
#include "tables/TableShopData.h"
#include "ui/events/UIPopBuyEventPassParam.h"

namespace UI {

void UISlotShopPackageEventPass::OnRefresh() {
    UISlotShopPackage::OnRefresh();
    ShowPrice(txtPrice);
}

void UISlotShopPackageEventPass::OnBtnBody() {
    if (tblShop == nullptr) return;
    (void)PopupRequest::Open(EventName::UI::OpenUIPopBuyEventPass, UIPopBuyEventPassParam::Create(tblShop->worldType()));
}

}  // namespace UI
