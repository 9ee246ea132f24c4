/*
 * Rebuilds the panel by recycling its old slots and generating one per product key.
 */
#include "ui/shop/UIShopCategoryAsset.h"

#include "tables/Shop.h"

namespace UI {

void UIShopCategoryAsset::GenerateSlots() {
    RecycleSlots();
    BeginBuild();
    for (const std::string& key : Tables::Shop::GetProducts(worldType, category)) (void)GenerateShopSlot(key);
    EndBuild();
}

}  // namespace UI
