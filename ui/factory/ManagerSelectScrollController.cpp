/*
 * Lists the managers that can be placed in one factory. OnEnter keeps the factory key and its
 * world type, attaches this object to the list and loads; LoadData reuses both values, so the
 * state can be switched later without entering again. The sorting rules deliver the keys, and the
 * list then pulls one cell for each of them. OnJumpScroll works on the keys loaded last.
 */
#include "ui/factory/ManagerSelectScrollController.h"

#include <algorithm>
#include <stdexcept>

#include "Tessary/Easing/Easing.h"
#include "rules/Logic_SortigManager.h"
#include "tables/Factory.h"
#include "tables/TableFactoryData.h"
#include "ui/factory/UISlotManagerSelect.h"
#include "ui/widget/UISlotCellProvider.h"

namespace UI {

void ManagerSelectScrollController::OnEnter(const std::string& key, State state) {
    facKey = key;
    const auto* row = Tables::Factory::Get(facKey);
    // A key without a table row falls back to the main world instead of failing.
    worldType = row != nullptr ? row->worldType() : WorldType::Main;
    if (platform::RecyclingScrollList* list = scroller.get()) {
        list->enabled(true);
        // The source and the cell provider are set before LoadData, whose reload relies on them.
        list->dataSource = this;
        list->cellProvider = UISlotCellProvider::Shared();
    }
    LoadData(state);
}

void ManagerSelectScrollController::LoadData(State state) {
    if (platform::RecyclingScrollList* list = scroller.get()) list->OnExit();
    managerKeys.clear();
    const auto* row = Tables::Factory::Get(facKey);
    // The type is looked up on each load and not stored; a factory without a table row asks the
    // sorting rules with None.
    const FactoryType facType = row != nullptr ? row->factoryType() : FactoryType::None;
    switch (state) {
        case State::Conformity:
            managerKeys = Logic_SortigManager::GetConformityManKeys(worldType, facType, SortingType::Factory);
            break;
        case State::NonConformity:
            managerKeys = Logic_SortigManager::GetNonConformityManKeys(worldType, facType, SortingType::Factory);
            break;
        default:
            // Thrown after the old cells have exited and the keys are cleared, and before the
            // reload, so no rows of the former state remain in managerKeys.
            throw std::out_of_range("state");
    }
    if (platform::RecyclingScrollList* list = scroller.get()) list->ReloadData();
}

void ManagerSelectScrollController::OnExit() {
    managerKeys.clear();
    if (platform::RecyclingScrollList* list = scroller.get()) {
        list->OnExit();
        list->enabled(false);
    }
}

void ManagerSelectScrollController::OnDestroy() {
    // The list may already serve another data source; only a pointer to this object is removed.
    if (platform::RecyclingScrollList* list = scroller.get(); list != nullptr && list->dataSource == this)
        list->dataSource = nullptr;
}

void ManagerSelectScrollController::OnJumpScroll(const std::string& key, float duration) {
    const auto it = std::find(managerKeys.begin(), managerKeys.end(), key);
    // With one manager to a row, the position among the keys is also the data index: in a list of
    // A, B and C, the key C gives 2.
    const int index = it != managerKeys.end() ? static_cast<int>(it - managerKeys.begin()) : 0;
    if (platform::RecyclingScrollList* list = scroller.get())
        list->JumpToDataIndex(index, duration, &Tessary::Easing::OutCubic);
}

int ManagerSelectScrollController::GetNumberOfCells(platform::RecyclingScrollList&) {
    return static_cast<int>(managerKeys.size());
}

float ManagerSelectScrollController::GetCellViewSize(platform::RecyclingScrollList&, int) { return slotHeight; }

platform::RecyclingScrollCell* ManagerSelectScrollController::GetCellView(platform::RecyclingScrollList& list,
                                                                          int dataIndex, int) {
    auto* cell = dynamic_cast<UISlotManagerSelect*>(list.GetCellView(cellViewPrefab));
    if (cell == nullptr) return nullptr;
    // The cell gets the factory key besides its manager key, since the list is about placing that
    // manager in this factory.
    cell->OnEnter(managerKeys[static_cast<size_t>(dataIndex)], facKey);
    return cell;
}

}  // namespace UI
