/*
 * Supplies a recycling scroll list with manager keys sorted for the gold rush. OnEnter attaches
 * this object to the list and LoadData picks one of two key sets by state, after which the list
 * pulls its rows through the data source methods. LoadData can run again to switch the state
 * without a new OnEnter. managerKeys is what the row count and the cells are read from, so it is
 * filled before the reload.
 */
#include "ui/factory/ManagerSelectRushScrollController.h"

#include <stdexcept>

#include "rules/Logic_SortigManager.h"
#include "ui/factory/UISlotManagerSelectRush.h"
#include "ui/widget/UISlotCellProvider.h"

namespace UI {

void ManagerSelectRushScrollController::OnEnter(State state, FactoryType facType) {
    if (platform::RecyclingScrollList* list = scroller.get()) {
        list->enabled(true);
        list->dataSource = this;
        list->cellProvider = UISlotCellProvider::Shared();
    }
    LoadData(state, facType);
}

void ManagerSelectRushScrollController::LoadData(State state, FactoryType facType) {
    (void)facType;
    managerKeys.clear();
    // The cells showing the former state's managers exit before the new keys are fetched.
    if (platform::RecyclingScrollList* list = scroller.get()) list->OnExit();
    switch (state) {
        case State::Conformity:
            managerKeys =
                Logic_SortigManager::GetConformityManKeys(WorldType::Main, FactoryType::Dismantle, SortingType::Rush);
            break;
        case State::NonConformity:
            managerKeys = Logic_SortigManager::GetNonConformityManKeys(WorldType::Main, FactoryType::Dismantle,
                                                                       SortingType::Rush);
            break;
        default:
            // By now the keys are cleared and the cells have exited, so a state outside the enum
            // leaves a controller that reports zero rows and a list that was not reloaded.
            throw std::out_of_range("state");
    }
    if (platform::RecyclingScrollList* list = scroller.get()) list->ReloadData();
}

void ManagerSelectRushScrollController::OnExit() {
    managerKeys.clear();
    if (platform::RecyclingScrollList* list = scroller.get()) {
        list->OnExit();
        list->enabled(false);
    }
}

void ManagerSelectRushScrollController::OnDestroy() {
    // Detaches only if the list still points here, so a controller that took over the same list is
    // not cut off.
    if (platform::RecyclingScrollList* list = scroller.get(); list != nullptr && list->dataSource == this)
        list->dataSource = nullptr;
}

int ManagerSelectRushScrollController::GetNumberOfCells(platform::RecyclingScrollList&) {
    return static_cast<int>(managerKeys.size());
}

float ManagerSelectRushScrollController::GetCellViewSize(platform::RecyclingScrollList&, int) { return slotHeight; }

platform::RecyclingScrollCell* ManagerSelectRushScrollController::GetCellView(platform::RecyclingScrollList& list,
                                                                              int dataIndex, int) {
    auto* cell = dynamic_cast<UISlotManagerSelectRush*>(list.GetCellView(cellViewPrefab));
    // A cell of another type casts to null; it is then not entered, and null goes back to the
    // list.
    if (cell != nullptr) cell->OnEnter(managerKeys[static_cast<size_t>(dataIndex)]);
    return cell;
}

}  // namespace UI
