#pragma once

#include "platform/engine/WeakRef.h"
#include "ui/shop/UIShopTab.h"

namespace UI {

class UIShopCategoryAsset;

// The currencies sub-tab: gems, lab points (once the laboratory opens), gold hammers and money.
class UIShopTabAsset : public UIShopTab {
public:
    platform::WeakRef<UIShopCategoryAsset> gem;
    platform::WeakRef<UIShopCategoryAsset> labPoint;
    platform::WeakRef<UIShopCategoryAsset> hammer;
    platform::WeakRef<UIShopCategoryAsset> money;

    void OnRefresh() override;

protected:
    std::vector<std::pair<UIShopCategory*, ShopCategory>> Categories() const override;
};

}  // namespace UI
