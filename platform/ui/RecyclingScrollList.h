#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/tween/Easing.h"
#include "platform/ui/RecyclingScrollCell.h"

namespace platform {

class RecyclingScrollList;
class RectTransform;
class ScrollRect;

// What a recycling list shows: how many cells, how long each is along the scroll axis, and the cell view of a
// data index (taken with RecyclingScrollList::GetCellView).
class IRecyclingScrollDataSource {
public:
    virtual ~IRecyclingScrollDataSource() = default;
    virtual int GetNumberOfCells(RecyclingScrollList& list) = 0;
    virtual float GetCellViewSize(RecyclingScrollList& list, int dataIndex) = 0;
    virtual RecyclingScrollCell* GetCellView(RecyclingScrollList& list, int dataIndex, int cellIndex) = 0;
};

// A virtualised list over a scroll view: only the cells in (or touching) the viewport exist as cell views; the
// ones scrolled out wait among the recycled until a cell of their template is asked for again. The content is laid
// out from its start edge (top, or left): padding, the cells with `spacing` between them, padding. The scroll
// position is the distance, in content units, by which the start edge has moved past the viewport's start.
// Drags of the scroll view are followed every frame; a jump eases the position to a data index over a duration.
class RecyclingScrollList : public Component {
public:
    enum class Direction { Vertical, Horizontal };
    using CellCallback = std::function<void(RecyclingScrollList&, RecyclingScrollCell&)>;

    RecyclingScrollList() : Component(true) {}

    WeakRef<ScrollRect> scrollRect;  // its content is the list's container
    Direction direction = Direction::Vertical;
    float spacing = 0.0f;
    float paddingStart = 0.0f;
    float paddingEnd = 0.0f;
    IRecyclingScrollDataSource* dataSource = nullptr;      // not owned; the controller clears it when it goes
    std::shared_ptr<IRecyclingCellProvider> cellProvider;  // new cell views; none: no cells can be made

    CellCallback cellViewInstantiated;  // a new cell came from the provider
    CellCallback cellViewReused;        // a recycled cell was taken again
    CellCallback cellViewWillRecycle;   // an active cell leaves the visible range

    // Drops every cell into the recycled, asks the data source again and shows the cells at the given fraction
    // (0 start, 1 end) of the scrollable length.
    void ReloadData(float scrollPositionFactor = 0.0f);
    // OnRefreshCellView on every active cell.
    void RefreshActiveCellViews();
    // A recycled cell of the template when one waits, else a new one from the provider under this object, moved
    // under the container at its local origin; null when the provider yields none (the provider says why; a list
    // without a provider logs it).
    RecyclingScrollCell* GetCellView(const std::string& templateName);
    // OnExitCellView on every active cell, then on every recycled one; both collections are emptied.
    void OnExit();

    // Moves so that the data index's cell starts at the viewport's start (clamped to the scrollable length),
    // easing over `duration` seconds of game time; 0 jumps at once. An index outside the list goes to its nearest
    // end. A new jump or a reload replaces one under way.
    void JumpToDataIndex(int dataIndex, float duration = 0.0f, Easing::Func ease = &Easing::Linear,
                         std::function<void()> onComplete = nullptr);
    // The same with offsets: the point `cellOffset` of the way along the cell (0 its start, 1 its end) comes to the
    // point `scrollerOffset` of the way along the viewport. With `useSpacing` the spacing before the cell (none
    // before the first) counts as part of its span. The target is held between 0 and the scrollable length.
    void JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing, float duration,
                         Easing::Func ease, std::function<void()> onComplete = nullptr);
    bool IsJumping() const { return jumping_; }

    float ScrollPosition() const;
    void ScrollPosition(float position);
    // The length that can be scrolled: content minus viewport, never below 0.
    float ScrollSize() const;
    int NumberOfCells() const { return static_cast<int>(sizes_.size()); }
    // The offset of a cell's start from the content's start edge.
    float GetScrollPositionForDataIndex(int dataIndex) const;

    // In data order; a cell destroyed from outside reads null until the next refresh drops it.
    const std::vector<WeakRef<RecyclingScrollCell>>& ActiveCellViews() const { return active_; }
    const std::vector<WeakRef<RecyclingScrollCell>>& RecycledCellViews() const { return recycled_; }
    RecyclingScrollCell* GetCellViewAtDataIndex(int dataIndex) const;
    RectTransform* Container() const;

protected:
    void Update() override;
    void LateUpdate() override;

private:
    float ViewSize() const;
    void Layout();
    void RefreshVisible();
    void Recycle(RecyclingScrollCell& cell);
    void Place(RecyclingScrollCell& cell, int dataIndex);
    void StartJump(float target, float duration, Easing::Func ease, std::function<void()> onComplete);

    std::vector<float> sizes_;
    std::vector<float> starts_;  // each cell's offset from the content's start edge
    std::vector<WeakRef<RecyclingScrollCell>> active_;
    std::vector<WeakRef<RecyclingScrollCell>> recycled_;
    int firstVisible_ = 0;
    int lastVisible_ = -1;
    float shownAt_ = -1.0f;  // the position the visible range was worked out for

    bool jumping_ = false;
    float jumpFrom_ = 0.0f;
    float jumpTo_ = 0.0f;
    float jumpElapsed_ = 0.0f;
    float jumpDuration_ = 0.0f;
    Easing::Func jumpEase_ = &Easing::Linear;
    std::function<void()> jumpDone_;
};

}  // namespace platform
