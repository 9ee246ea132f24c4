/*
 * Feeds a recycling scroll list from a copied key vector. OnEnter makes this object the list's
 * data source and loads the keys, and the list then asks back for the row count, height and cells.
 * GetCellView reads manKeys and labKey, so both must be set before a reload. OnExit drops the keys
 * and disables the list.
 */
#include "ui/factory/ManagerSelectLabScrollController.h"

#include "ui/factory/UISlotManagerSelectLab.h"
#include "ui/widget/UISlotCellProvider.h"

namespace UI {

void ManagerSelectLabScrollController::OnEnter(const std::vector<std::string>& _manKeys, const std::string& _labKey) {
    if (platform::RecyclingScrollList* list = scroller.get()) {
        list->enabled(true);
        list->dataSource = this;
        list->cellProvider = UISlotCellProvider::Shared();
    }
    // Stored before LoadData, because the reload there can make the list ask for cells, and
    // GetCellView passes this key to them.
    labKey = _labKey;
    LoadData(_manKeys);
}

void ManagerSelectLabScrollController::LoadData(const std::vector<std::string>& keys) {
    manKeys = keys;
    if (platform::RecyclingScrollList* list = scroller.get()) {
        list->OnExit();
        list->ReloadData();
    }
}

void ManagerSelectLabScrollController::OnExit() {
    manKeys.clear();
    if (platform::RecyclingScrollList* list = scroller.get()) {
        list->OnExit();
        list->enabled(false);
    }
}

void ManagerSelectLabScrollController::OnDestroy() {
    // The list holds a pointer to this object, so it is cleared here, but only while it still
    // points here: a source that has since taken over the list stays in place.
    if (platform::RecyclingScrollList* list = scroller.get(); list != nullptr && list->dataSource == this)
        list->dataSource = nullptr;
}

int ManagerSelectLabScrollController::GetNumberOfCells(platform::RecyclingScrollList&) {
    return static_cast<int>(manKeys.size());
}

float ManagerSelectLabScrollController::GetCellViewSize(platform::RecyclingScrollList&, int) { return slotHeight; }

platform::RecyclingScrollCell* ManagerSelectLabScrollController::GetCellView(platform::RecyclingScrollList& list,
                                                                             int dataIndex, int) {
    auto* cell = dynamic_cast<UISlotManagerSelectLab*>(list.GetCellView(cellViewPrefab));
    if (cell == nullptr) return nullptr;
    cell->OnEnter(manKeys[static_cast<size_t>(dataIndex)], labKey);
    return cell;
}

}  // namespace UI
