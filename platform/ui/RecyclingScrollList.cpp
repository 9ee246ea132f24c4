/*
 * Shows a long list with cell views only for the data items in the viewport. Layout asks the data
 * source for the count and sizes and stores where each cell starts; RefreshVisible searches those
 * starts for the visible range, moves cells outside it to the recycled ones and asks the source
 * for the missing cells. The source can call GetCellView, which reuses a recycled cell or takes
 * one from the provider. ReloadData has to run before new data is seen, since the stored starts
 * and sizes change only there. Jumps move the scroll position over several frames in Update.
 */
#include "platform/ui/RecyclingScrollList.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace platform {

RectTransform* RecyclingScrollList::Container() const { return scrollRect ? scrollRect->content.get() : nullptr; }

float RecyclingScrollList::ViewSize() const {
    const RectTransform* view = scrollRect ? scrollRect->viewRect() : nullptr;
    if (view == nullptr) return 0.0f;
    const Rect r = view->rect();
    return direction == Direction::Vertical ? r.height : r.width;
}

float RecyclingScrollList::ScrollSize() const {
    const RectTransform* content = Container();
    if (content == nullptr) return 0.0f;
    const Rect r = content->rect();
    // Content shorter than the viewport gives 0, so there is nothing to scroll.
    return std::max(0.0f, (direction == Direction::Vertical ? r.height : r.width) - ViewSize());
}

float RecyclingScrollList::ScrollPosition() const {
    const RectTransform* content = Container();
    if (content == nullptr) return 0.0f;
    const Vector2 at = content->anchoredPosition();
    // The position grows towards the end of the list: vertical content moves up (positive y) for
    // that, horizontal content moves left (negative x), hence the sign.
    return direction == Direction::Vertical ? at.y : -at.x;
}

void RecyclingScrollList::ScrollPosition(float position) {
    RectTransform* content = Container();
    if (content == nullptr) return;
    Vector2 at = content->anchoredPosition();
    if (direction == Direction::Vertical) {
        at.y = position;
    } else {
        at.x = -position;
    }
    content->anchoredPosition(at);
    RefreshVisible();
}

float RecyclingScrollList::GetScrollPositionForDataIndex(int dataIndex) const {
    if (starts_.empty()) return 0.0f;
    // An index outside the data is clamped to the first or last cell. The start includes the
    // padding before the first cell.
    return starts_[static_cast<size_t>(std::clamp(dataIndex, 0, NumberOfCells() - 1))];
}

RecyclingScrollCell* RecyclingScrollList::GetCellViewAtDataIndex(int dataIndex) const {
    for (const WeakRef<RecyclingScrollCell>& cell : active_)
        if (cell && cell->dataIndex == dataIndex) return cell.get();
    return nullptr;
}

// The content is pinned to the viewport's start edge and sized to hold every cell.
void RecyclingScrollList::Layout() {
    sizes_.clear();
    starts_.clear();
    // No data source or a negative count lays out an empty list.
    const int count = dataSource != nullptr ? std::max(0, dataSource->GetNumberOfCells(*this)) : 0;
    float at = paddingStart;
    for (int i = 0; i < count; ++i) {
        const float size = std::max(0.0f, dataSource->GetCellViewSize(*this, i));
        // Spacing goes between cells only: start padding 10, spacing 5 and two cells of 40 give
        // starts 10 and 55, and the content ends at 95 plus the end padding.
        if (i > 0) at += spacing;
        starts_.push_back(at);
        sizes_.push_back(size);
        at += size;
    }
    at += paddingEnd;
    RectTransform* content = Container();
    if (content == nullptr) return;
    if (direction == Direction::Vertical) {
        // Anchored across the full width, so only the height comes from the cells; the pivot at
        // the top edge makes the anchored y equal to the scroll position.
        content->anchorMin({0.0f, 1.0f});
        content->anchorMax({1.0f, 1.0f});
        content->pivot({0.5f, 1.0f});
        content->sizeDelta({0.0f, at});
    } else {
        content->anchorMin({0.0f, 0.0f});
        content->anchorMax({0.0f, 1.0f});
        content->pivot({0.0f, 0.5f});
        content->sizeDelta({at, 0.0f});
    }
}

void RecyclingScrollList::ReloadData(float scrollPositionFactor) {
    // A running jump is dropped without calling its completion callback.
    jumping_ = false;
    jumpDone_ = nullptr;
    while (!active_.empty()) {
        WeakRef<RecyclingScrollCell> cell = active_.back();
        // Removed from the active cells before Recycle, which runs a callback that may look at the
        // list.
        active_.pop_back();
        if (cell) Recycle(*cell);
    }
    firstVisible_ = 0;
    lastVisible_ = -1;
    Layout();
    RectTransform* content = Container();
    if (content == nullptr) return;
    // The factor is a share of the scrollable length: 0 is the start and 1 the end.
    const float position = std::clamp(scrollPositionFactor, 0.0f, 1.0f) * ScrollSize();
    content->anchoredPosition(direction == Direction::Vertical ? Vector2{0.0f, position} : Vector2{-position, 0.0f});
    // The position just set is not negative, so this value differs from it and RefreshVisible does
    // not return early.
    shownAt_ = -1.0f;
    RefreshVisible();
}

void RecyclingScrollList::RefreshActiveCellViews() {
    for (const WeakRef<RecyclingScrollCell>& cell : active_)
        if (cell) cell->OnRefreshCellView();
}

// Prefers a recycled cell of the same template and asks the provider only when none is waiting.
// Returns null when there is no provider or it has no such cell; RefreshVisible then leaves that
// data item without a view.
RecyclingScrollCell* RecyclingScrollList::GetCellView(const std::string& templateName) {
    for (auto it = recycled_.begin(); it != recycled_.end(); ++it) {
        RecyclingScrollCell* cell = it->get();
        if (cell == nullptr || cell->cellIdentifier != templateName) continue;
        // The erase invalidates the iterator, so the cell pointer was read first and the loop ends
        // here. Taking the cell out also keeps it from being handed out twice in one pass.
        recycled_.erase(it);
        if (cellViewReused) cellViewReused(*this, *cell);
        return cell;
    }
    if (!cellProvider) {
        Debug::LogError("RecyclingScrollList: no cell provider for " + templateName, gameObject());
        return nullptr;
    }
    RecyclingScrollCell* cell = cellProvider->Take(templateName, transform());
    if (cell == nullptr) return nullptr;
    cell->cellIdentifier = templateName;
    // Remembered so that the cell's exit returns it to the provider it came from, even if the list
    // has been given another one since.
    cell->provider_ = cellProvider;
    // The provider was given the list's own transform as parent; the cell has to sit under the
    // content to scroll with it.
    if (RectTransform* content = Container()) cell->transform()->SetParent(content, false);
    cell->transform()->localPosition({0.0f, 0.0f, 0.0f});
    cell->transform()->localRotation(Quaternion::identity());
    if (cellViewInstantiated) cellViewInstantiated(*this, *cell);
    return cell;
}

void RecyclingScrollList::OnExit() {
    jumping_ = false;
    jumpDone_ = nullptr;
    // Taken out first: an exit hook may reach back into the list.
    std::vector<WeakRef<RecyclingScrollCell>> cells = std::move(active_);
    active_.clear();
    for (const WeakRef<RecyclingScrollCell>& cell : cells)
        if (cell) cell->OnExitCellView();
    // Waiting cells leave too, so those taken from a provider go back to it instead of staying
    // hidden under the list.
    cells = std::move(recycled_);
    recycled_.clear();
    for (const WeakRef<RecyclingScrollCell>& cell : cells)
        if (cell) cell->OnExitCellView();
    firstVisible_ = 0;
    lastVisible_ = -1;
    shownAt_ = -1.0f;
}

void RecyclingScrollList::Recycle(RecyclingScrollCell& cell) {
    // Called while the cell is still active and keeps its data index, so the listener can tell
    // which item is leaving.
    if (cellViewWillRecycle) cellViewWillRecycle(*this, cell);
    cell.active = false;
    cell.gameObject()->SetActive(false);
    recycled_.emplace_back(cell);
}

// The index must lie within the starts and sizes stored by the last Layout; it is not checked
// here.
void RecyclingScrollList::Place(RecyclingScrollCell& cell, int dataIndex) {
    const auto d = static_cast<size_t>(dataIndex);
    if (auto* rect = dynamic_cast<RectTransform*>(cell.transform())) {
        if (direction == Direction::Vertical) {
            rect->anchorMin({0.0f, 1.0f});
            rect->anchorMax({1.0f, 1.0f});
            rect->pivot({0.5f, 1.0f});
            rect->sizeDelta({0.0f, sizes_[d]});
            // Content y points up, so a cell that starts 55 below the top edge is placed at -55.
            rect->anchoredPosition({0.0f, -starts_[d]});
        } else {
            rect->anchorMin({0.0f, 0.0f});
            rect->anchorMax({0.0f, 1.0f});
            rect->pivot({0.0f, 0.5f});
            rect->sizeDelta({sizes_[d], 0.0f});
            rect->anchoredPosition({starts_[d], 0.0f});
        }
    } else {
        // A cell without a rectangle of its own is centred on its span, from the content's start edge.
        const float centre = starts_[d] + sizes_[d] * 0.5f;
        cell.transform()->localPosition(direction == Direction::Vertical ? Vector3{0.0f, -centre, 0.0f}
                                                                         : Vector3{centre, 0.0f, 0.0f});
    }
    cell.dataIndex = dataIndex;
    cell.cellIndex = dataIndex;
    cell.active = true;
    // Activated last, once its place and indices are set.
    cell.gameObject()->SetActive(true);
}

// The cells whose span meets the viewport's span, given the scroll position.
void RecyclingScrollList::RefreshVisible() {
    const float position = ScrollPosition();
    if (position == shownAt_) return;
    // Stored before cells are touched, so a callback that refreshes at the same position returns
    // at once instead of starting a nested pass.
    shownAt_ = position;
    int first = 0;
    int last = -1;
    if (!starts_.empty() && dataSource != nullptr) {
        const float end = position + ViewSize();
        // The first cell ending past the position, the last one starting before the end.
        const auto firstIt = std::upper_bound(starts_.begin(), starts_.end(), position);
        // The last cell starting at or before the position. With starts 10, 55, 100 and sizes of
        // 40, position 60 gives cell 1; position 5 finds none and is raised to cell 0.
        first = std::max(0, static_cast<int>(firstIt - starts_.begin()) - 1);
        // That cell may already have ended, with the position in the gap after it: at 52, cell 0
        // ended at 50, so cell 1 becomes the first.
        if (starts_[static_cast<size_t>(first)] + sizes_[static_cast<size_t>(first)] <= position &&
            first + 1 < NumberOfCells())
            ++first;
        // A cell that starts exactly at the end is left out: with an end of 100 the start 100 is
        // not below it, so cell 1 is the last.
        const auto lastIt = std::lower_bound(starts_.begin(), starts_.end(), end);
        last = static_cast<int>(lastIt - starts_.begin()) - 1;
        // When the view lies wholly inside padding or a gap, one cell is still kept.
        if (last < first) last = first;
    }
    // Cells scrolled out wait among the recycled.
    for (auto it = active_.begin(); it != active_.end();) {
        // Read before the erase below. A destroyed cell reads as null and is dropped without being
        // recycled.
        RecyclingScrollCell* cell = it->get();
        if (cell != nullptr && cell->dataIndex >= first && cell->dataIndex <= last) {
            ++it;
            continue;
        }
        it = active_.erase(it);
        if (cell != nullptr) Recycle(*cell);
    }
    // Runs after the recycling above, so cells that just left the range can be reused for the ones
    // entering it.
    for (int d = first; d <= last; ++d) {
        if (GetCellViewAtDataIndex(d) != nullptr) continue;
        RecyclingScrollCell* cell = dataSource->GetCellView(*this, d, d);
        // A missing cell is asked for again only on a later pass, after the scroll position has
        // changed or the data was reloaded.
        if (cell == nullptr) continue;
        // A cell the source handed in without asking the list keeps its own identifier.
        recycled_.erase(std::remove_if(recycled_.begin(), recycled_.end(),
                                       [cell](const WeakRef<RecyclingScrollCell>& r) { return r.get() == cell; }),
                        recycled_.end());
        Place(*cell, d);
        // Inserted before the first cell with a higher index, which keeps the active cells in data
        // order when scrolling backwards too.
        const auto at = std::find_if(active_.begin(), active_.end(),
                                     [d](const WeakRef<RecyclingScrollCell>& c) { return c && c->dataIndex > d; });
        active_.insert(at, WeakRef<RecyclingScrollCell>(cell));
    }
    firstVisible_ = first;
    lastVisible_ = last;
}

void RecyclingScrollList::JumpToDataIndex(int dataIndex, float duration, Easing::Func ease,
                                          std::function<void()> onComplete) {
    // Cells near the end cannot reach the viewport's start, so the target stops at the scroll
    // limit.
    StartJump(std::min(GetScrollPositionForDataIndex(dataIndex), ScrollSize()), duration, ease, std::move(onComplete));
}

void RecyclingScrollList::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing,
                                          float duration, Easing::Func ease, std::function<void()> onComplete) {
    float target = 0.0f;
    if (!sizes_.empty()) {
        const auto index = static_cast<size_t>(std::clamp(dataIndex, 0, NumberOfCells() - 1));
        const float gap = useSpacing && index > 0 ? spacing : 0.0f;
        // Puts a point of the cell on a point of the viewport, both given as fractions. With start
        // 55, size 40, spacing 5 counted in, both offsets 0.5 and a viewport of 100, the target is
        // 55 - 5 + 22.5 - 50 = 22.5.
        target = starts_[index] - gap + cellOffset * (sizes_[index] + gap) - scrollerOffset * ViewSize();
    }
    StartJump(std::clamp(target, 0.0f, ScrollSize()), duration, ease, std::move(onComplete));
}

void RecyclingScrollList::StartJump(float target, float duration, Easing::Func ease, std::function<void()> onComplete) {
    // Without a duration the jump ends within this call, which also keeps a zero out of the
    // division in Update. A jump already running is replaced and its callback is not called.
    if (duration <= 0.0f) {
        jumping_ = false;
        jumpDone_ = nullptr;
        ScrollPosition(target);
        if (onComplete) onComplete();
        return;
    }
    jumping_ = true;
    // Starts from the current position, so a jump that replaces another continues from where that
    // one had got to.
    jumpFrom_ = ScrollPosition();
    jumpTo_ = target;
    jumpElapsed_ = 0.0f;
    jumpDuration_ = duration;
    jumpEase_ = ease != nullptr ? ease : &Easing::Linear;
    jumpDone_ = std::move(onComplete);
}

void RecyclingScrollList::Update() {
    if (!jumping_) return;
    jumpElapsed_ += Time::deltaTime();
    // Frame times summed in single precision fall a hair short of a whole duration.
    float t = jumpElapsed_ / jumpDuration_;
    if (t > 1.0f - 1e-5f) t = 1.0f;
    // The last step uses the target itself, so the end position does not depend on the easing
    // function or rounding.
    ScrollPosition(t >= 1.0f ? jumpTo_ : jumpEase_(jumpFrom_, jumpTo_, t));
    if (t < 1.0f) return;
    jumping_ = false;
    // Taken out and the jump closed before the call, so the callback can start another jump
    // without its state being cleared afterwards.
    std::function<void()> done = std::move(jumpDone_);
    jumpDone_ = nullptr;
    if (done) done();
}

// A drag of the scroll view moves the content between frames.
void RecyclingScrollList::LateUpdate() { RefreshVisible(); }

}  // namespace platform
