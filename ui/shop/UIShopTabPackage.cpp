#include "ui/shop/UIShopTabPackage.h"

#include "ui/shop/UIShopCategoryPackage.h"

namespace UI {

std::vector<std::pair<UIShopCategory*, ShopCategory>> UIShopTabPackage::Categories() const {
    std::vector<std::pair<UIShopCategory*, ShopCategory>> list;
    if (UIShopCategoryPackage* p = package.get()) list.emplace_back(p, ShopCategory::Package);
    return list;
}

}  // namespace UI
