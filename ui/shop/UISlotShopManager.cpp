/*
 * Draws a special hire product and hands the key of its first reward to the gacha info, which is
 * refreshed with every redraw.
 */
#include "ui/shop/UISlotShopManager.h"

#include "tables/TableShopData.h"
#include "ui/shop/UIGachaInfo.h"

namespace UI {

void UISlotShopManager::OnEnter(const std::string& key) {
    UISlotShop::OnEnter(key);
    if (UIGachaInfo* info = gachaInfo.get()) info->OnEnter(tblShop != nullptr ? tblShop->GetFirstReward().key : "");
    OnRefresh();
}

void UISlotShopManager::OnRefresh() {
    UISlotShop::OnRefresh();
    if (UIGachaInfo* info = gachaInfo.get()) info->OnRefresh();
}

}  // namespace UI
