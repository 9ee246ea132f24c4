/*
 * Lists the currency panels in the order they are entered and refreshed, and shows the lab point
 * panel by the laboratory's unlock.
 */
#include "ui/shop/UIShopTabAsset.h"

#include "platform/engine/GameObject.h"
#include "rules/UnlockManager.h"
#include "ui/shop/UIShopCategoryAsset.h"

namespace UI {

std::vector<std::pair<UIShopCategory*, ShopCategory>> UIShopTabAsset::Categories() const {
    std::vector<std::pair<UIShopCategory*, ShopCategory>> list;
    if (UIShopCategoryAsset* c = gem.get()) list.emplace_back(c, ShopCategory::Gem);
    if (UIShopCategoryAsset* c = labPoint.get()) list.emplace_back(c, ShopCategory::LabPoint);
    if (UIShopCategoryAsset* c = hammer.get()) list.emplace_back(c, ShopCategory::GoldHammer);
    if (UIShopCategoryAsset* c = money.get()) list.emplace_back(c, ShopCategory::Money);
    return list;
}

void UIShopTabAsset::OnRefresh() {
    RefreshCategories();
    // The lab panel is entered and refreshed even while locked; only its visibility changes. Every
    // refresh checks again, so an unlock shows at the next one. Without an unlock manager it
    // counts as locked.
    if (UIShopCategoryAsset* lab = labPoint.get())
        lab->gameObject()->SetActive(UnlockManager::HasInstance() &&
                                     UnlockManager::In()->IsUnlock(UnlockType::Laboratory));
}

}  // namespace UI
