#pragma once

#include <string>

#include "kinds/WorldType.h"
#include "ui/widget/UIEnhancedSlotScroller.h"

// The reward track of the event info popup: one row per pass level, each a UISlotEventPass cell.
class UIEnhancedTabEventInfoRewardScroller : public UI::UIEnhancedSlotScroller {
public:
    struct CellModel {
        // The EventPass row key of the level.
        std::string passKey;
    };

    UIEnhancedTabEventInfoRewardScroller() { cellViewPrefab = "UISlotEventPass"; }

    float GetCellViewSize(platform::RecyclingScrollList& list, int dataIndex) override;
    // The distance from the content's top to the middle of row targetIdx (counted from 1); 0 for 0.
    float GetFocusTargetHeight(int targetIdx) const;
    // One row model per pass row of the world, in table order.
    static std::vector<std::any> GenerateDatas(WorldType wType);
};
