/*
 * Supplies the reward list with one key per pass row. Its cells share one height, so the distance
 * to a row can be calculated without laying the list out.
 */
#include "ui/events/UIEnhancedTabEventInfoRewardScroller.h"

#include "tables/EventPass.h"
#include "tables/TableEventPassData.h"

float UIEnhancedTabEventInfoRewardScroller::GetCellViewSize(platform::RecyclingScrollList&, int) { return CELL_SIZE; }

float UIEnhancedTabEventInfoRewardScroller::GetFocusTargetHeight(int targetIdx) const {
    if (targetIdx == 0) return 0.0f;
    const platform::RecyclingScrollList* list = scroller.get();
    const float top = list != nullptr ? list->paddingStart : 0.0f;
    const float spacing = list != nullptr ? list->spacing : 0.0f;
    // Were CELL_SIZE 100, the padding 20 and the spacing 10, row 3 would lie at 20 + 50 + 110 * 2
    // = 290.
    return top + CELL_SIZE * 0.5f + (spacing + CELL_SIZE) * static_cast<float>(targetIdx - 1);
}

std::vector<std::any> UIEnhancedTabEventInfoRewardScroller::GenerateDatas(WorldType wType) {
    std::vector<std::any> datas;
    for (const auto* row : Tables::EventPass::GetList(wType)) datas.emplace_back(CellModel{row->Key()});
    return datas;
}
