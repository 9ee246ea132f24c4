/*
 * Supplies a recycling list with rows from a vector of models. OnEnter connects the list and loads
 * the data; the list then calls back for the row count, size and cells. BindData replaces the rows
 * without connecting again.
 */
#include "ui/widget/UIEnhancedSlotScroller.h"

#include "Tessary/Easing/Easing.h"
#include "ui/widget/UISlotCellProvider.h"

namespace UI {

void UIEnhancedSlotScroller::OnEnter(std::vector<std::any> datas) {
    if (platform::RecyclingScrollList* list = scroller.get()) {
        list->enabled(true);
        // Source and provider are set before BindData, because its reload asks them for rows and
        // cells.
        list->dataSource = this;
        list->cellProvider = UISlotCellProvider::Shared();
    }
    BindData(std::move(datas));
}

void UIEnhancedSlotScroller::BindData(std::vector<std::any> datas) {
    // The new rows must be in place before the reload reads their count.
    _datas = std::move(datas);
    if (platform::RecyclingScrollList* list = scroller.get()) list->ReloadData(0.0f);
}

void UIEnhancedSlotScroller::OnRefresh() {
    if (platform::RecyclingScrollList* list = scroller.get()) list->RefreshActiveCellViews();
}

void UIEnhancedSlotScroller::OnExit() {
    _datas.clear();
    if (platform::RecyclingScrollList* list = scroller.get()) {
        list->enabled(false);
        list->OnExit();
    }
}

void UIEnhancedSlotScroller::OnDestroy() {
    // Clears the link only if it still points here, so a source set by another owner is kept and
    // the list holds no pointer to a destroyed component.
    if (platform::RecyclingScrollList* list = scroller.get(); list != nullptr && list->dataSource == this)
        list->dataSource = nullptr;
}

int UIEnhancedSlotScroller::GetNumberOfCells(platform::RecyclingScrollList&) { return static_cast<int>(_datas.size()); }

float UIEnhancedSlotScroller::GetCellViewSize(platform::RecyclingScrollList&, int) { return CELL_SIZE; }

platform::RecyclingScrollCell* UIEnhancedSlotScroller::GetCellView(platform::RecyclingScrollList& list, int dataIndex,
                                                                   int) {
    platform::RecyclingScrollCell* cell = list.GetCellView(cellViewPrefab);
    // An index outside the rows, such as 3 when there are three, returns the cell without entering
    // it with a model.
    if (cell == nullptr || dataIndex < 0 || static_cast<std::size_t>(dataIndex) >= _datas.size()) return cell;
    // Entered before it is refreshed, so that the refresh works on this row's model and not on the
    // one a reused cell held before.
    cell->OnEnterCellView(_datas[static_cast<std::size_t>(dataIndex)]);
    cell->OnRefreshCellView();
    return cell;
}

void UIEnhancedSlotScroller::FocusIndex(int targetIdx, float duration) {
    if (platform::RecyclingScrollList* list = scroller.get())
        list->JumpToDataIndex(targetIdx, 0.0f, 0.0f, true, duration, &Tessary::Easing::OutExpo);
}

}  // namespace UI
