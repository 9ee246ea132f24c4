/*
 * Shows the pets of a factory-type filter as a grid on a recycling scroll list, where one list
 * cell is a whole row of cards. Entering and refreshing both go through LoadData, which rebuilds
 * petKeys and reloads the list. The row count and each row's first key are computed from petKeys
 * and numberOfCellsPerRow.
 */
#include "ui/factory/PetScrollController.h"

#include <algorithm>

#include "rules/Logic_Pet.h"
#include "ui/factory/PetSlotCellView.h"
#include "ui/widget/UISlotCellProvider.h"

namespace UI {

void PetScrollController::OnEnter(FactoryType facType) {
    if (platform::RecyclingScrollList* list = scroller.get()) {
        list->enabled(true);
        list->dataSource = this;
        list->cellProvider = UISlotCellProvider::Shared();
    }
    LoadData(facType);
}

void PetScrollController::LoadData(FactoryType facType) {
    petKeys.clear();
    // Only the keys are kept, in the order in which the sorted collection is iterated.
    for (const auto& entry : Logic_Pet::GetSortingFacTypePetDic(facType)) petKeys.push_back(entry.first);
    if (platform::RecyclingScrollList* list = scroller.get()) list->ReloadData();
}

void PetScrollController::OnRefresh(FactoryType facType) { LoadData(facType); }

void PetScrollController::OnExit() {
    petKeys.clear();
    if (platform::RecyclingScrollList* list = scroller.get()) {
        list->OnExit();
        list->enabled(false);
    }
}

void PetScrollController::OnDestroy() {
    if (platform::RecyclingScrollList* list = scroller.get(); list != nullptr && list->dataSource == this)
        list->dataSource = nullptr;
}

int PetScrollController::GetNumberOfCells(platform::RecyclingScrollList&) {
    // Keeps the divisor at 1 or more, so a row size of 0 cannot cause a division by zero.
    const int perRow = std::max(1, numberOfCellsPerRow);
    // Rounds up so that a partly filled last row counts: 9 pets at four to a row give (9 + 3) / 4
    // = 3 rows, and no pets give 0.
    return (static_cast<int>(petKeys.size()) + perRow - 1) / perRow;
}

float PetScrollController::GetCellViewSize(platform::RecyclingScrollList&, int) { return ROW_HEIGHT; }

platform::RecyclingScrollCell* PetScrollController::GetCellView(platform::RecyclingScrollList& list, int dataIndex,
                                                                int) {
    auto* row = dynamic_cast<PetSlotCellView*>(list.GetCellView(cellViewPrefab));
    // The row receives all the keys and its start position; row 2 at four to a row starts at key
    // 8.
    if (row != nullptr) row->SetData(petKeys, dataIndex * numberOfCellsPerRow);
    return row;
}

}  // namespace UI
