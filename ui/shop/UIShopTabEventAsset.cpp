/*
 * Chooses an event world's currency panels by testing each category's bits against a mask for that
 * world. Entering stores the world, sets each panel's visibility and enters those that fit;
 * refreshing and leaving filter again with the stored world, so they reach the same panels.
 */
#include "ui/shop/UIShopTabEventAsset.h"

#include <stdexcept>
#include <string>

#include "platform/engine/GameObject.h"
#include "ui/shop/UIShopCategoryAsset.h"

namespace UI {

int UIShopTabEventAsset::Mask(WorldType world) {
    switch (world) {
        case WorldType::Main: return 0;
        case WorldType::GoldMine: return 114;
        case WorldType::Galaxy: return 24610;
        case WorldType::DiamondMine: return 98338;
    }
    throw std::out_of_range("worldType: " + std::to_string(static_cast<int>(world)));
}

bool UIShopTabEventAsset::Within(ShopCategory category, int mask) {
    const int bits = static_cast<int>(category);
    // All bits must match, not just some: against mask 114, a category of 48 gives 48 and fits,
    // while 3 gives 2 and does not. Mask 0 admits only a category of 0.
    return (bits & mask) == bits;
}

std::vector<std::pair<UIShopCategory*, ShopCategory>> UIShopTabEventAsset::Categories() const {
    std::vector<std::pair<UIShopCategory*, ShopCategory>> list;
    const int mask = Mask(worldType);
    for (const auto& [category, ref] : categories)
        if (UIShopCategoryAsset* panel = ref.get(); panel != nullptr && Within(category, mask))
            list.emplace_back(panel, category);
    return list;
}

void UIShopTabEventAsset::OnEnter(ShopTabType type, WorldType wType) {
    tabType = type;
    // Categories reads this world later, so it must be stored here; this override does not go
    // through the base OnEnter.
    worldType = wType;
    const int mask = Mask(worldType);
    for (const auto& [category, ref] : categories) {
        UIShopCategoryAsset* panel = ref.get();
        if (panel == nullptr) continue;
        // Every panel is hidden first, so one shown for an earlier world does not linger. Those
        // that fit are active again before they are entered.
        panel->gameObject()->SetActive(false);
        if (!Within(category, mask)) continue;
        panel->gameObject()->SetActive(true);
        panel->OnEnter(worldType, category);
    }
}

void UIShopTabEventAsset::OnExit() {
    for (const auto& entry : Categories()) entry.first->OnExit();
}

void UIShopTabEventAsset::OnRefresh() { RefreshCategories(); }

}  // namespace UI
