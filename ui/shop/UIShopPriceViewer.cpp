/*
 * Looks up a product's row by key, sets the red dot from whether that row can be bought, and hands
 * its currency and price to the base viewer to draw.
 */
#include "ui/shop/UIShopPriceViewer.h"

#include "rules/Logic_Noti.h"
#include "tables/TableShopData.h"
#include "tables/generated/TablesShop.h"
#include "ui/widget/UINoti.h"

namespace UI {

void UIShopPriceViewer::Refresh(const std::string& productKey) {
    const Tessary::Table::TableShopData* row = Tables::Shop::Get(productKey);
    if (row == nullptr) return;
    if (UINoti* dot = uiNoti.get()) dot->Toggle(Logic_Noti::IsBuyable(*row));
    Refresh(row->currencyType(), row->GetPrice());
}

}  // namespace UI
