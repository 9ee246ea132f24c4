/*
 * Gives the base tab the draw panel and then the daily manager panel, each with its category; one
 * that is not there is simply passed over.
 */
#include "ui/shop/UIShopTabHire.h"

#include "ui/shop/UIShopCategoryManagerDaily.h"
#include "ui/shop/UIShopCategoryManagerGacha.h"

namespace UI {

std::vector<std::pair<UIShopCategory*, ShopCategory>> UIShopTabHire::Categories() const {
    std::vector<std::pair<UIShopCategory*, ShopCategory>> list;
    if (UIShopCategoryManagerGacha* g = gacha.get()) list.emplace_back(g, ShopCategory::ManagerGacha);
    if (UIShopCategoryManagerDaily* d = managerDaily.get()) list.emplace_back(d, ShopCategory::ManagerDaily);
    return list;
}

}  // namespace UI
