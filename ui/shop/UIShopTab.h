#pragma once

#include <utility>
#include <vector>

#include "kinds/ShopTabType.h"
#include "kinds/WorldType.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "tables/ShopCategory.h"

namespace platform {
class RectTransform;
}

namespace UI {

class UIShopCategory;

// One sub-tab of a shop: a fixed set of category panels, entered, refreshed and left together in their order.
class UIShopTab : public platform::Component {
public:
    UIShopTab() : Component(false) {}

    WorldType worldType = WorldType::Main;
    ShopTabType tabType = ShopTabType::Package;

    virtual void OnEnter(ShopTabType type, WorldType wType);
    virtual void OnExit();
    virtual void OnRefresh() = 0;

    // The page's column of panels, laid out again after a build (the panels' heights follow their slots).
    platform::WeakRef<platform::RectTransform> layoutRoot;
    void Relayout();

protected:
    // The sub-tab's panels with the category each is entered with, in order; missing panels are left out.
    virtual std::vector<std::pair<UIShopCategory*, ShopCategory>> Categories() const = 0;
    void RefreshCategories();
};

}  // namespace UI
