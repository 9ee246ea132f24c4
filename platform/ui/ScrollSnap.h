#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/tween/Easing.h"
#include "platform/ui/UIEvent.h"

namespace platform {

class RectTransform;
class ScrollRect;
class ToggleGroup;

// A horizontal paged list over a scroll view: the active children of the scroll view's content are its pages, each
// as large as the viewport, laid side by side from the left (a page without a rectangle is centred on its place). `Setup()` lays them out again and shows
// `startingPage` at once. A released drag eases, over `snapDuration` seconds of game time, onto the page nearest to
// where it was let go, or onto the neighbour in the drag's direction when it moved more than `swipeThreshold` of a
// page and stayed nearest to the page it began on. `GoToPage` eases (or jumps) to a page, clamped to the list.
// When the page that ends up centred differs from the one centred before, `onPanelCentered()` runs (read
// `currentPage()` and `previousPage()`); the toggle of `pagination` at the centred page's index is turned on.
// The content is expected directly under the viewport.
class ScrollSnap : public Component {
public:
    ScrollSnap() : Component(true) {}

    WeakRef<ScrollRect> scrollRect;
    WeakRef<ToggleGroup> pagination;
    int startingPage = 0;
    float snapDuration = 0.25f;
    float swipeThreshold = 0.2f;
    Easing::Func ease = &Easing::OutCubic;

    int pageCount() const;
    // The page last centred (0 without pages).
    int currentPage() const { return current_; }
    int previousPage() const { return previous_; }
    bool snapping() const { return snapping_; }
    // The page whose middle is nearest to the viewport's middle now.
    int NearestPage() const;

    void Setup();
    void GoToPage(int page, bool immediate = false);
    void NextPage() { GoToPage(current_ + 1); }
    void PreviousPage() { GoToPage(current_ - 1); }

    UIEvent& onPanelCentered() { return onPanelCentered_; }

protected:
    void Update() override;
    // A snap cut off by disabling lands on its page at once.
    void OnDisable() override;

private:
    float Position() const;  // in pages: 0 the first page centred, n - 1 the last
    void Position(float page);
    void Centre(int page, bool notify);
    void ShowPagination();

    int current_ = 0;
    int previous_ = 0;
    bool wasDragging_ = false;
    bool snapping_ = false;
    float snapFrom_ = 0.0f;
    int snapTo_ = 0;
    float snapElapsed_ = 0.0f;
    UIEvent onPanelCentered_;
};

}  // namespace platform
