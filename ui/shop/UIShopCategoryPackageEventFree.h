#pragma once

#include <string>

#include "ui/shop/UIShopCategory.h"

namespace UI {

// An event world's free package: the free product while it can be taken, else its advert-paid twin while that one
// can, else the free one again, which then shows its wait. Always exactly one slot.
class UIShopCategoryPackageEventFree : public UIShopCategory {
public:
    void OnRefresh() override { GenerateSlots(); }
    void GenerateSlots();

    // The two products of the panel's world; none in the main world. Another world value is out of range.
    std::string FREE() const;
    std::string FREE_AD() const;
    static std::string FreeKey(WorldType world);
    static std::string FreeAdKey(WorldType world);
};

}  // namespace UI
