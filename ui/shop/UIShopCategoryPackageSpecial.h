#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/UIEvent.h"
#include "ui/shop/UIShopCategory.h"

namespace platform {
class ScrollSnap;
class ToggleGroup;
}  // namespace platform

namespace UI {

class ActiveToggler;

// The special packages of the main world, one page each in a paged list with a dot per page and arrows towards the
// pages on either side. A row shows only once its unlock key is unlocked (a row without one never shows) and, when
// it disappears at its limit, while it can still be bought; with none to show the sold-out panel stands instead.
class UIShopCategoryPackageSpecial : public UIShopCategory {
public:
    platform::WeakRef<platform::ScrollSnap> snap;  // its scroll view's content is the slots' holder
    platform::WeakRef<platform::GameObject> left;
    platform::WeakRef<platform::GameObject> right;
    platform::WeakRef<platform::ToggleGroup> toggleGroup;
    platform::WeakRef<platform::GameObject> dot;  // kept hidden: each page's dot is a copy
    std::vector<platform::WeakRef<platform::GameObject>> dots;
    platform::WeakRef<ActiveToggler> soldOutToggler;

    void OnEnter(WorldType wType, ShopCategory cate) override;
    void OnExit() override;
    void OnRefresh() override { GenerateSlots(); }

    void GenerateSlots();
    void RemoveDots();
    void RefreshButton();
    void RefreshSoldout();

private:
    void Unsubscribe();

    platform::UIEvent::ListenerId centred_ = 0;
};

}  // namespace UI
