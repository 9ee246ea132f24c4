/*
 * Draws a product's name, price, icon and first reward from the row stored when the slot was
 * entered; each widget is optional and skipped when absent.
 */
#include "ui/shop/UISlotShop.h"

#include "Tessary/Text/StringEx.h"
#include "platform/ui/Image.h"
#include "tables/TableShopData.h"
#include "ui/UISprite.h"
#include "ui/shop/UIShopPriceViewer.h"
#include "ui/text/UIText.h"

namespace UI {

void UISlotShop::OnRefresh() {
    // An unknown key leaves no row, and the widgets then keep what they last showed.
    if (tblShop == nullptr) return;
    if (UIText* name = txtProductName.get()) name->SetText(StringEx::ToLang(tblShop->nameKey()));
    // The price viewer takes the key rather than the row and looks the row up itself.
    if (UIShopPriceViewer* price = priceViewer.get()) price->Refresh(productKey);
    if (platform::Image* icon = iconProduct.get()) UISprite::Set(icon, tblShop->GetProductIcon());
    if (UIText* amount = txtAmount.get()) amount->SetText(tblShop->GetFirstReward().ToX());
}

}  // namespace UI
