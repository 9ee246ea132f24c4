#include "platform/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

namespace {

// A 200 x 200 view centred on the screen over a 200 x 600 column of images, at its middle to start with. The
// pointer reaches the view through the column's image, which has no drag handler of its own.
class ScrollRectTest : public ::testing::Test {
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
        GameObject* column = GameObject::CreateWith<RectTransform>("Content", view->transform());
        content = static_cast<RectTransform*>(column->transform());
        content->sizeDelta({200, 600});
        column->AddComponent<Image>();
        scroll = view->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        scroll->movementType = ScrollRect::MovementType::Clamped;
        EventSystem::dragThreshold(10.0f);
    }
    void Pointer(bool down, Vector2 at) {
        Input::FeedPointerButton(0, down, at);
        engine.StepFrame();
    }
    void Move(Vector2 to) {
        Input::FeedPointerPosition(to);
        engine.StepFrame();
    }

    Engine engine;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, ADragMovesTheContentByAllThePointerMovedOnTheAllowedAxis) {
    ASSERT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-5f);
    Pointer(true, {540, 960});
    Move({545, 966});  // inside the threshold: nothing yet
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);
    EXPECT_FALSE(scroll->dragging());
    Move({560, 1010});  // the drag begins and counts from the press
    EXPECT_TRUE(scroll->dragging());
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 50.0f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0.0f);  // horizontal scrolling is off
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.375f, 1e-5f);  // up shows more of the bottom
    Move({560, 1500});  // far past the end: clamped to the bottom edge
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 200.0f);
    Pointer(false, {560, 1500});
    EXPECT_FALSE(scroll->dragging());

    // A new drag starts from where the last one left the content.
    Pointer(true, {540, 960});
    Move({540, 860});
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 100.0f);
    Pointer(false, {540, 860});
}

TEST_F(ScrollRectTest, ADisabledViewIgnoresTheRestOfItsDrag) {
    Pointer(true, {540, 960});
    Move({540, 1000});
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 40.0f);
    scroll->enabled(false);
    Move({540, 1040});
    scroll->enabled(true);
    Move({540, 1080});
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 40.0f);
    Pointer(false, {540, 1080});
}

TEST_F(ScrollRectTest, UnderAMaskThePointerMeetsTheContentOnlyInsideTheView) {
    auto* mask = scroll->gameObject()->AddComponent<RectMask2D>();
    const Image* column = content->gameObject()->GetComponent<Image>();
    EXPECT_EQ(EventSystem::Raycast({540, 1000}), column);
    EXPECT_EQ(EventSystem::Raycast({540, 1200}), nullptr);  // over the column's hidden part
    Pointer(true, {540, 1200});
    Move({540, 1100});
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);
    Pointer(false, {540, 1100});
    mask->enabled(false);
    EXPECT_EQ(EventSystem::Raycast({540, 1200}), column);
}

}  // namespace
