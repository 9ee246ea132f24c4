#pragma once

#include <any>
#include <memory>
#include <string>

#include "platform/engine/Component.h"

namespace platform {

class IRecyclingCellProvider;

// One cell view of a recycling scroll list. The list sets the bookkeeping fields; a game cell overrides the hooks.
// A cell taken from a provider goes back to it on exit; any other cell is only hidden.
class RecyclingScrollCell : public Component {
public:
    RecyclingScrollCell() : Component(false) {}

    std::string cellIdentifier;  // the template the cell was made from; recycled cells are matched by it
    int cellIndex = -1;          // the cell's place among the list's cells
    int dataIndex = -1;          // the data item it shows
    bool active = false;         // in the visible range, as opposed to waiting among the recycled

    virtual void OnRefreshCellView() {}
    virtual void OnEnterCellView(const std::any& model) { (void)model; }
    virtual void OnExitCellView();

private:
    friend class RecyclingScrollList;
    std::weak_ptr<IRecyclingCellProvider> provider_;
};

// Where a list's new cell views come from and where they go back to (the game points it at its object pool).
class IRecyclingCellProvider {
public:
    virtual ~IRecyclingCellProvider() = default;
    // A cell of the named template under `parent`; null when there is none.
    virtual RecyclingScrollCell* Take(const std::string& templateName, Transform* parent) = 0;
    virtual void Give(RecyclingScrollCell& cell) = 0;
};

}  // namespace platform
