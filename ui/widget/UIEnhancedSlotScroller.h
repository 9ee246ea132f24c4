#pragma once

#include <any>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/RecyclingScrollList.h"

namespace UI {

// Feeds a recycling list from a list of row models: every row is one cell of the cell template, entered with
// its model and refreshed as it comes into view. Cells come from and go back to the row pool.
class UIEnhancedSlotScroller : public platform::Component, public platform::IRecyclingScrollDataSource {
public:
    static constexpr float CELL_SIZE = 300.0f;

    UIEnhancedSlotScroller() : Component(false) {}

    platform::WeakRef<platform::RecyclingScrollList> scroller;
    // The row pool's template of the cells.
    std::string cellViewPrefab;

    virtual void OnEnter(std::vector<std::any> datas);
    virtual void OnExit();
    virtual void OnRefresh();
    virtual void BindData(std::vector<std::any> datas);
    int GetNumberOfCells(platform::RecyclingScrollList& list) override;
    float GetCellViewSize(platform::RecyclingScrollList& list, int dataIndex) override;
    platform::RecyclingScrollCell* GetCellView(platform::RecyclingScrollList& list, int dataIndex,
                                               int cellIndex) override;
    // Eases the list to the row over `duration` seconds.
    void FocusIndex(int targetIdx, float duration);

    const std::vector<std::any>& datas() const { return _datas; }

protected:
    void OnDestroy() override;

    std::vector<std::any> _datas;
};

}  // namespace UI
