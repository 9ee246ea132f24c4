/*
 * Lays the active children of the content out as pages one viewport wide and eases the scroll view
 * onto one of them. Setup must run before positions mean anything, because a position in pages
 * relies on the content being exactly as wide as all its pages. Update watches the scroll view's
 * drag state, picks a page on release and hands it to GoToPage, whose snap later frames carry on.
 * Each way of landing ends in Centre, which keeps the current and previous page, runs the event
 * and sets the pagination toggle.
 */
#include "platform/ui/ScrollSnap.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace platform {

namespace {

// Collected afresh on each call, so hiding or showing a child changes the page count and the
// indices of the pages after it.
std::vector<Transform*> Pages(const ScrollRect* scroll) {
    std::vector<Transform*> pages;
    if (scroll == nullptr || !scroll->content) return pages;
    const RectTransform* content = scroll->content.get();
    for (size_t i = 0, n = content->childCount(); i < n; ++i) {
        Transform* child = content->GetChild(i);
        if (child != nullptr && child->gameObject()->activeSelf()) pages.push_back(child);
    }
    return pages;
}

}  // namespace

int ScrollSnap::pageCount() const { return static_cast<int>(Pages(scrollRect.get()).size()); }

float ScrollSnap::Position() const {
    const ScrollRect* scroll = scrollRect.get();
    const int n = pageCount();
    if (scroll == nullptr || n < 2) return 0.0f;
    return scroll->horizontalNormalizedPosition() * static_cast<float>(n - 1);
}

void ScrollSnap::Position(float page) {
    ScrollRect* scroll = scrollRect.get();
    const int n = pageCount();
    if (scroll == nullptr || n < 2) return;
    scroll->horizontalNormalizedPosition(page / static_cast<float>(n - 1));
}

int ScrollSnap::NearestPage() const {
    const int n = pageCount();
    if (n < 2) return 0;
    // Movement that isn't clamped can leave the list, so a position of -0.3 or n - 0.4 still has
    // to give a real page. Halves round away from zero: 1.5 gives page 2.
    return std::clamp(static_cast<int>(std::lround(Position())), 0, n - 1);
}

void ScrollSnap::Setup() {
    snapping_ = false;
    ScrollRect* scroll = scrollRect.get();
    RectTransform* view = scroll != nullptr ? scroll->viewRect() : nullptr;
    if (view == nullptr || !scroll->content) {
        current_ = previous_ = 0;
        return;
    }
    const Vector2 size = view->rect().size();
    const std::vector<Transform*> pages = Pages(scroll);
    for (size_t i = 0; i < pages.size(); ++i) {
        // The middle of the page, measured from the content's left edge: 200, 600 and 1000 for a
        // viewport 400 wide.
        const float x = size.x * (static_cast<float>(i) + 0.5f);
        auto* page = dynamic_cast<RectTransform*>(pages[i]);
        if (page == nullptr) {
            // A page without a rectangle stands with its origin on its page's middle.
            pages[i]->localPosition(Vector3(x, 0.0f, pages[i]->localPosition().z));
            continue;
        }
        // Anchors on the left edge at half height and a central pivot make the anchored position
        // the page's middle.
        page->anchorMin({0.0f, 0.5f});
        page->anchorMax({0.0f, 0.5f});
        page->pivot({0.5f, 0.5f});
        page->sizeDelta(size);
        page->anchoredPosition({x, 0.0f});
    }
    RectTransform* content = scroll->content.get();
    // Anchored to the left edge over the parent's full height, so a height delta of 0 means as
    // tall as the parent; three pages of 400 make the width 1200.
    content->anchorMin({0.0f, 0.0f});
    content->anchorMax({0.0f, 1.0f});
    content->pivot({0.0f, 0.5f});
    content->sizeDelta({size.x * static_cast<float>(pages.size()), 0.0f});
    content->anchoredPosition({0.0f, 0.0f});
    const int n = static_cast<int>(pages.size());
    const int start = n > 0 ? std::clamp(startingPage, 0, n - 1) : 0;
    // Needs the content's new width, since the position is measured from the rectangles. Both page
    // fields are then set directly, so a layout doesn't run the event.
    Position(static_cast<float>(start));
    current_ = previous_ = start;
    ShowPagination();
}

// An eased move leaves the current page as it is until it lands, so NextPage called twice during a
// snap from page 1 aims at page 2 both times.
void ScrollSnap::GoToPage(int page, bool immediate) {
    const int n = pageCount();
    if (n == 0) return;
    page = std::clamp(page, 0, n - 1);
    if (immediate || snapDuration <= 0.0f) {
        snapping_ = false;
        Position(static_cast<float>(page));
        Centre(page, true);
        return;
    }
    snapping_ = true;
    // Starting from the place shown now lets a new call take over a running snap without a jump.
    snapFrom_ = Position();
    snapTo_ = page;
    snapElapsed_ = 0.0f;
}

void ScrollSnap::Update() {
    const ScrollRect* scroll = scrollRect.get();
    if (scroll == nullptr) return;
    const bool dragging = scroll->dragging();
    // The pointer wins over a snap; without this both would move the content.
    if (dragging) {
        wasDragging_ = true;
        snapping_ = false;
        return;
    }
    if (wasDragging_) {
        wasDragging_ = false;
        // The drag began on the page centred before it; a short swipe still turns that page.
        const float at = Position();
        const float from = static_cast<float>(current_);
        int target = NearestPage();
        // Released at 1.3 from page 1 with a threshold of 0.2, the nearest page is still 1 but the
        // swipe goes on to 2. Past either end GoToPage clamps the target.
        if (target == current_ && std::fabs(at - from) > swipeThreshold) target += at > from ? 1 : -1;
        GoToPage(target);
    }
    if (!snapping_) return;
    snapElapsed_ += Time::deltaTime();
    float t = snapDuration > 0.0f ? snapElapsed_ / snapDuration : 1.0f;
    // The tolerance keeps a rounding error from costing another frame, and the last step uses the
    // exact page instead of the easing's result.
    if (t > 1.0f - 1e-5f) t = 1.0f;
    const float target = static_cast<float>(snapTo_);
    Position(t >= 1.0f ? target : ease(snapFrom_, target, t));
    if (t < 1.0f) return;
    // Cleared before the event runs, so a listener that calls GoToPage keeps its new snap.
    snapping_ = false;
    Centre(snapTo_, true);
}

void ScrollSnap::OnDisable() {
    // Forgotten here so that a drag cut off by disabling isn't treated as a release once updates
    // resume.
    wasDragging_ = false;
    if (!snapping_) return;
    snapping_ = false;
    Position(static_cast<float>(snapTo_));
    Centre(snapTo_, true);
}

// Landing on the page already centred only sets its toggle again. Otherwise both fields change
// before the event, so listeners read the new pair.
void ScrollSnap::Centre(int page, bool notify) {
    if (page == current_) {
        ShowPagination();
        return;
    }
    previous_ = current_;
    current_ = page;
    ShowPagination();
    if (notify) onPanelCentered_.Invoke(name().c_str());
}

void ScrollSnap::ShowPagination() {
    ToggleGroup* group = pagination.get();
    if (group == nullptr) return;
    const std::vector<Toggle*> dots = group->toggles();
    // With fewer toggles than pages, the pages beyond them leave the toggles as they are.
    if (current_ >= 0 && static_cast<size_t>(current_) < dots.size()) dots[static_cast<size_t>(current_)]->isOn(true);
}

}  // namespace platform
