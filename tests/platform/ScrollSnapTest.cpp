#include "platform/ui/ScrollSnap.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

using namespace platform;

namespace {

// A 200 x 200 view centred on the screen over a content of three pages of another size, with a dot per page.
class ScrollSnapTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* view = GameObject::CreateWith<RectTransform>("View", canvas->transform());
        auto* viewRect = static_cast<RectTransform*>(view->transform());
        viewRect->anchorMin({0, 0});
        viewRect->anchorMax({0, 0});
        viewRect->sizeDelta({200, 200});
        viewRect->anchoredPosition({540, 960});
        view->AddComponent<Image>();
        GameObject* contentObject = GameObject::CreateWith<RectTransform>("Content", view->transform());
        content = static_cast<RectTransform*>(contentObject->transform());
        scroll = view->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->vertical = false;
        scroll->movementType = ScrollRect::MovementType::Clamped;
        GameObject* dotsObject = GameObject::CreateWith<RectTransform>("Dots", canvas->transform());
        dots = dotsObject->AddComponent<ToggleGroup>();
        snap = view->AddComponent<ScrollSnap>();
        snap->scrollRect = scroll;
        snap->pagination = dots;
        (void)snap->onPanelCentered().AddListener([this] { centred.push_back(snap->currentPage()); });
        for (int i = 0; i < 3; ++i) AddPage();
        EventSystem::dragThreshold(10.0f);
    }
    RectTransform* AddPage() {
        GameObject* page = GameObject::CreateWith<RectTransform>("Page", content);
        static_cast<RectTransform*>(page->transform())->sizeDelta({50, 80});
        page->AddComponent<Image>();
        GameObject* dot = GameObject::CreateWith<RectTransform>("Dot", dots->transform());
        dot->AddComponent<Toggle>()->group(dots);
        return static_cast<RectTransform*>(page->transform());
    }
    // Drags from the view's middle by `dx` and lets go.
    void Drag(float dx) {
        Input::FeedPointerButton(0, true, {540, 960});
        engine.StepFrame();
        Input::FeedPointerPosition({540 + dx, 960});
        engine.StepFrame();
        Input::FeedPointerButton(0, false, {540 + dx, 960});
        engine.StepFrame();
    }
    int LitDot() const {
        const std::vector<Toggle*> all = dots->toggles();
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i]->isOn()) return static_cast<int>(i);
        return -1;
    }

    Engine engine;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    ScrollSnap* snap = nullptr;
    ToggleGroup* dots = nullptr;
    std::vector<int> centred;
};

TEST_F(ScrollSnapTest, SetupLaysThePagesSideBySideAtTheViewportsSizeAndShowsTheStartingPage) {
    snap->startingPage = 1;
    snap->Setup();
    EXPECT_EQ(snap->pageCount(), 3);
    EXPECT_EQ(snap->currentPage(), 1);
    EXPECT_FLOAT_EQ(content->rect().width, 600.0f);
    for (int i = 0; i < 3; ++i) {
        const auto* page = static_cast<RectTransform*>(content->GetChild(static_cast<size_t>(i)));
        EXPECT_FLOAT_EQ(page->rect().width, 200.0f);
        EXPECT_FLOAT_EQ(page->rect().height, 200.0f);
        EXPECT_FLOAT_EQ(page->anchoredPosition().x, 100.0f + 200.0f * static_cast<float>(i));
    }
    // The middle page stands over the view.
    const auto* middle = static_cast<RectTransform*>(content->GetChild(1));
    EXPECT_NEAR(middle->GetWorldCorners()[0].x, scroll->viewRect()->GetWorldCorners()[0].x, 1e-3f);
    EXPECT_EQ(LitDot(), 1);
    EXPECT_TRUE(centred.empty());  // a layout is no centring

    // Inactive children are no pages; a start past the end shows the last page; a start below 0 the first.
    content->GetChild(2)->gameObject()->SetActive(false);
    snap->startingPage = 5;
    snap->Setup();
    EXPECT_EQ(snap->pageCount(), 2);
    EXPECT_EQ(snap->currentPage(), 1);
    EXPECT_FLOAT_EQ(content->rect().width, 400.0f);
    snap->startingPage = -1;
    snap->Setup();
    EXPECT_EQ(snap->currentPage(), 0);
}

TEST_F(ScrollSnapTest, AReleasedDragSnapsOntoAPageOverTheSnapDurationAndReportsItOnce) {
    snap->Setup();
    struct Case {
        float dx;
        int page;
    };
    // Left by more than half a page: the next; a short swipe still turns it; a drag under the threshold settles
    // back; far past the end clamps to the last page.
    const Case cases[] = {{-130.0f, 1}, {-60.0f, 2}, {25.0f, 2}, {70.0f, 1}, {-900.0f, 2}};
    std::vector<int> expected;
    int last = 0;
    for (const Case& c : cases) {
        Drag(c.dx);
        EXPECT_TRUE(snap->snapping()) << c.dx;
        engine.StepFrames(6);  // a tenth of a second: still on its way
        EXPECT_TRUE(snap->snapping()) << c.dx;
        engine.StepFrames(12);
        EXPECT_FALSE(snap->snapping()) << c.dx;
        EXPECT_EQ(snap->currentPage(), c.page) << c.dx;
        EXPECT_NEAR(scroll->horizontalNormalizedPosition(), static_cast<float>(c.page) / 2.0f, 1e-4f) << c.dx;
        EXPECT_EQ(LitDot(), c.page) << c.dx;
        if (c.page != last) expected.push_back(c.page);
        last = c.page;
    }
    EXPECT_EQ(centred, expected);
}

TEST_F(ScrollSnapTest, GoingToAPageClampsAndADisabledSnapLandsAtOnce) {
    snap->Setup();
    snap->GoToPage(7, true);
    EXPECT_EQ(snap->currentPage(), 2);
    EXPECT_EQ(snap->previousPage(), 0);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1.0f, 1e-4f);
    snap->PreviousPage();
    engine.StepFrames(3);
    snap->enabled(false);
    EXPECT_FALSE(snap->snapping());
    EXPECT_EQ(snap->currentPage(), 1);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5f, 1e-4f);
    EXPECT_EQ(centred, (std::vector<int>{2, 1}));

    // Without pages nothing moves and the page reads 0; one page is page 0 too.
    for (int i = 0; i < 3; ++i) content->GetChild(static_cast<size_t>(i))->gameObject()->SetActive(false);
    snap->Setup();
    snap->GoToPage(1, true);
    EXPECT_EQ(snap->pageCount(), 0);
    EXPECT_EQ(snap->currentPage(), 0);
}

}  // namespace
