/*
 * Pairs the event world's two package panels with their categories, which the base tab uses to
 * enter, refresh and leave them.
 */
#include "ui/shop/UIShopTabEventPackage.h"

#include "ui/shop/UIShopCategoryPackage.h"
#include "ui/shop/UIShopCategoryPackageEventFree.h"

namespace UI {

std::vector<std::pair<UIShopCategory*, ShopCategory>> UIShopTabEventPackage::Categories() const {
    std::vector<std::pair<UIShopCategory*, ShopCategory>> list;
    // The free panel comes first and is entered as SpecialPackage.
    if (UIShopCategoryPackageEventFree* f = eventFree.get()) list.emplace_back(f, ShopCategory::SpecialPackage);
    if (UIShopCategoryPackage* p = package.get()) list.emplace_back(p, ShopCategory::Package);
    return list;
}

}  // namespace UI
