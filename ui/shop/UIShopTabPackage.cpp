/*
 * Lists the special panel before the plain one for the base tab, and after each refresh shows or
 * hides the special panel by its unlock.
 */
#include "ui/shop/UIShopTabPackage.h"

#include "platform/engine/GameObject.h"
#include "rules/UnlockManager.h"
#include "ui/shop/UIShopCategoryPackage.h"
#include "ui/shop/UIShopCategoryPackageSpecial.h"

namespace UI {

std::vector<std::pair<UIShopCategory*, ShopCategory>> UIShopTabPackage::Categories() const {
    std::vector<std::pair<UIShopCategory*, ShopCategory>> list;
    if (UIShopCategoryPackageSpecial* s = special.get()) list.emplace_back(s, ShopCategory::SpecialPackage);
    if (UIShopCategoryPackage* p = package.get()) list.emplace_back(p, ShopCategory::Package);
    return list;
}

// Without an unlock manager the answer is no, so the special panel stays hidden.
bool UIShopTabPackage::IsUnlockSpecial() {
    return UnlockManager::HasInstance() && UnlockManager::In()->IsUnlock(UnlockType::SpecialPackage_1);
}

void UIShopTabPackage::OnRefresh() {
    RefreshCategories();
    // Only visibility depends on the unlock: the panel's slots have already been rebuilt above.
    if (UIShopCategoryPackageSpecial* s = special.get()) s->gameObject()->SetActive(IsUnlockSpecial());
}

}  // namespace UI
