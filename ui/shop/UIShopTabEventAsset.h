#pragma once

#include <utility>
#include <vector>

#include "platform/engine/WeakRef.h"
#include "ui/shop/UIShopTab.h"

namespace UI {

class UIShopCategoryAsset;

// An event world's currencies sub-tab: of the panels its template provides, keyed by category, only those within
// the world's category mask are shown and entered.
class UIShopTabEventAsset : public UIShopTab {
public:
    // In the template's order.
    std::vector<std::pair<ShopCategory, platform::WeakRef<UIShopCategoryAsset>>> categories;

    // The categories a world's currencies sub-tab shows; another world value is out of range.
    static int Mask(WorldType world);
    // Within the mask when every bit of the category is in it (so None is within every mask).
    static bool Within(ShopCategory category, int mask);

    void OnEnter(ShopTabType type, WorldType wType) override;
    void OnExit() override;
    void OnRefresh() override;

protected:
    std::vector<std::pair<UIShopCategory*, ShopCategory>> Categories() const override;
};

}  // namespace UI
