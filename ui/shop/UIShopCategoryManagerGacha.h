#pragma once

#include "platform/engine/WeakRef.h"
#include "ui/shop/UIShopCategory.h"

namespace UI {

// The hire panel: the grade draws (normal and premium, by slot number 1 and 2) in one row, and the factory draws
// (slot numbers 3 to 5) in another once the world's special ticket has ever been held. A held ticket shows the
// ticket-priced twin of its draw; the main world's first normal draw is the tutorial's free one until bought.
class UIShopCategoryManagerGacha : public UIShopCategory {
public:
    platform::WeakRef<platform::Transform> hireGradeSlotHolder;
    platform::WeakRef<platform::Transform> hireFactorySlotHolder;

    void OnRefresh() override { GenerateSlots(); }
    void GenerateSlots();
};

}  // namespace UI
