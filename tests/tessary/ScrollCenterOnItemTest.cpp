/*
 * Steers a scroll view and checks where its content ends up after centring an item, travelling to
 * an end or being dragged. Positions are read as a normalized value, 0 at the bottom and 1 at the
 * top. Snaps and moves of zero duration finish inside the call, while timed moves advance only as
 * the tests step engine frames, and report their end through a callback.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Tessary/UI/ScrollCenterOnItem.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "support/FreshEngineTest.h"

namespace {

// A 100 x 100 scroll view over a 100 x 400 column: half way down to start with; both axes allowed, so the
// horizontal one has content exactly as wide as the view.
class ScrollCenterOnItemTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        auto* view = platform::GameObject::CreateWith<platform::RectTransform>("Scroll");
        viewRect = view->GetComponent<platform::RectTransform>();
        viewRect->sizeDelta({100, 100});
        auto* column = platform::GameObject::CreateWith<platform::RectTransform>("Content", viewRect);
        content = column->GetComponent<platform::RectTransform>();
        content->sizeDelta({100, 400});
        scroll = view->AddComponent<platform::ScrollRect>();
        scroll->content = content;
        // Elastic keeps a centring goal within 0 to 1; a later test switches to Unrestricted to
        // show the difference.
        scroll->movementType = platform::ScrollRect::MovementType::Elastic;
        centre = view->AddComponent<ScrollCenterOnItem>();
        centre->Bind();
    }
    // y is measured from the column's middle, upwards: an item at 0 is centred at the start, and
    // one at 150 covers 125 to 175 of the 200 units above the middle.
    platform::RectTransform* Item(float y) {
        auto* object = platform::GameObject::CreateWith<platform::RectTransform>("Item", content);
        auto* rect = object->GetComponent<platform::RectTransform>();
        rect->sizeDelta({100, 50});
        rect->anchoredPosition({0, y});
        return rect;
    }

    platform::RectTransform* viewRect = nullptr;
    platform::RectTransform* content = nullptr;
    platform::ScrollRect* scroll = nullptr;
    ScrollCenterOnItem* centre = nullptr;
};

TEST_F(ScrollCenterOnItemTest, ASnapCentresTheItemAtOnceAndTheEqualAxisStays) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-5f);
    centre->Snap = true;
    bool ended = false;
    // The content can travel 400 - 100 = 300 units, so an item 150 above the middle needs 0.5 +
    // 150 / 300 = 1.0, with the content moved down by 150. Snap overrides the duration of 1: the
    // callback has run before any frame is stepped.
    centre->CenterOnItem(Item(150), 1.0f, [&] { ended = true; });
    EXPECT_TRUE(ended);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
    EXPECT_NEAR(content->anchoredPosition().y, -150.0f, 1e-3f);
    // Equal widths leave a horizontal travel of 0, and a position computed by dividing by it would
    // not be finite.
    EXPECT_TRUE(std::isfinite(scroll->horizontalNormalizedPosition()));
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0.0f);  // same width as the view: left alone
}

TEST_F(ScrollCenterOnItemTest, AMotionEndsOnItsGoalAndOnlyAnUnrestrictedViewLeavesTheRange) {
    bool ended = false;
    centre->CenterOnItem(Item(0), 0.5f, [&] { ended = true; });  // already centred: it still runs
    EXPECT_FALSE(ended);
    // Three frames of 0.25 make 0.75, past the duration of 0.5.
    engine->StepFrames(3, 0.25);
    EXPECT_TRUE(ended);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);

    // The unclamped goal is 0.5 + 190 / 300, about 1.133, which lies beyond the top. The position
    // is put back to 0.5 between the two calls so that both start from the same place and differ
    // only in movement type.
    platform::RectTransform* high = Item(190);
    centre->Snap = true;
    centre->CenterOnItem(high, 0.0f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);  // clamped
    scroll->verticalNormalizedPosition(0.5f);
    scroll->movementType = platform::ScrollRect::MovementType::Unrestricted;
    centre->CenterOnItem(high, 0.0f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f + 190.0f / 300.0f, 1e-4f);
}

TEST_F(ScrollCenterOnItemTest, ScrollToMovesOnTheClockAndTheMaskClipsToTheView) {
    centre->ScrollToBottom(0.0f);
    EXPECT_NEAR(centre->verticalNormalizedPos(), 0.0f, 1e-5f);
    bool ended = false;
    centre->ScrollToTop(1.0f, [&] { ended = true; });
    // Half of the duration has passed here, so the position must lie strictly between the ends; no
    // exact value is asked for, which leaves the easing free. Three more frames bring the total to
    // 1.25 and finish the move.
    engine->StepFrames(2, 0.25);
    EXPECT_GT(centre->verticalNormalizedPos(), 0.0f);
    EXPECT_LT(centre->verticalNormalizedPos(), 1.0f);
    engine->StepFrames(3, 0.25);
    EXPECT_TRUE(ended);
    EXPECT_NEAR(centre->verticalNormalizedPos(), 1.0f, 1e-4f);

    const platform::PointerEventData drag{{30, 40}, {0, 0}, {30, 40}};
    scroll->OnBeginDrag(drag);
    scroll->OnDrag(drag);  // both axes allowed; the drag moves the content itself
    EXPECT_NEAR(content->anchoredPosition().x, 30.0f, 1e-4f);
    auto* mask = viewRect->gameObject()->AddComponent<platform::RectMask2D>();
    // The view reaches 50 units from its centre each way, so the centre is visible and a point 80
    // up is not.
    EXPECT_TRUE(mask->IsVisible(0, 0));
    EXPECT_FALSE(mask->IsVisible(0, 80));
}

}  // namespace
