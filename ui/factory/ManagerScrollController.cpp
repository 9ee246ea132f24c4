/*
 * Feeds a recycling list with manager slots, several to a row. Keys for the world and factory type
 * are collected into managerKeys, in sorted order, and the list then asks this object how many
 * rows there are, how high they are and for the view of each one. managerKeys must be refilled
 * before ReloadData, as those answers come from it.
 */
#include "ui/factory/ManagerScrollController.h"

#include <algorithm>

#include "Tessary/Easing/Easing.h"
#include "rules/Logic_SortigManager.h"
#include "tables/Managers.h"
#include "ui/factory/ManagerSlotCellView.h"
#include "ui/widget/UISlotCellProvider.h"

namespace UI {

void ManagerScrollController::OnEnter(WorldType type, FactoryType facType) {
    // Stored first because the refresh below selects keys by it; the list likewise gets its data
    // source before that refresh reloads it.
    worldType = type;
    if (platform::RecyclingScrollList* list = scroller.get()) {
        list->enabled(true);
        list->dataSource = this;
        list->cellProvider = UISlotCellProvider::Shared();
    }
    OnRefresh(facType);
}

void ManagerScrollController::OnRefresh(FactoryType facType) {
    managerKeys.clear();
    SetFacTypeManagerKeys(facType);
    if (platform::RecyclingScrollList* list = scroller.get()) list->ReloadData();
}

void ManagerScrollController::OnExit() {
    managerKeys.clear();
    if (platform::RecyclingScrollList* list = scroller.get()) {
        list->OnExit();
        list->enabled(false);
    }
}

void ManagerScrollController::OnDestroy() {
    // Cleared only if the list still points here, so a source set by another controller stays in
    // place.
    if (platform::RecyclingScrollList* list = scroller.get(); list != nullptr && list->dataSource == this)
        list->dataSource = nullptr;
}

void ManagerScrollController::SetFacTypeManagerKeys(FactoryType facType) {
    for (const std::string& key : Logic_SortigManager::GetSortedManKeys(worldType, SortingType::Factory)) {
        if (facType == FactoryType::None || Tables::Managers::GetManagerFacType(key) == facType)
            managerKeys.push_back(key);
    }
}

void ManagerScrollController::OnJumpScrollToIndex(const std::string& key, float duration) {
    const auto it = std::find(managerKeys.begin(), managerKeys.end(), key);
    const int index = it != managerKeys.end() ? static_cast<int>(it - managerKeys.begin()) : -1;
    const int row = index / std::max(1, numberOfCellsPerRow);  // truncated: an absent key lands on row 0
    if (platform::RecyclingScrollList* list = scroller.get())
        list->JumpToDataIndex(row, duration, &Tessary::Easing::OutCubic);
}

int ManagerScrollController::GetNumberOfCells(platform::RecyclingScrollList&) {
    const int perRow = std::max(1, numberOfCellsPerRow);
    // Rounds up so a part-filled row counts: 7 keys at 3 per row make 3 rows, and no keys make 0.
    return (static_cast<int>(managerKeys.size()) + perRow - 1) / perRow;
}

float ManagerScrollController::GetCellViewSize(platform::RecyclingScrollList&, int) { return ROW_HEIGHT; }

platform::RecyclingScrollCell* ManagerScrollController::GetCellView(platform::RecyclingScrollList& list, int dataIndex,
                                                                    int) {
    auto* row = dynamic_cast<ManagerSlotCellView*>(list.GetCellView(cellViewPrefab));
    // Passes the whole key list and the row's starting position: row 2 at 3 per row begins at key
    // 6.
    if (row != nullptr) row->SetData(managerKeys, dataIndex * numberOfCellsPerRow);
    return row;
}

}  // namespace UI
