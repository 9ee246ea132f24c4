/*
 * Checks how a UI rectangle's anchors, pivot, size and offsets turn into its rect, local position
 * and world corners. A rectangle without a parent is laid out against the screen, whose size the
 * fixture fixes, and a child against its parent. Expected numbers follow from those sizes.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/RectTransform.h"

using platform::RectTransform;
using platform::Vector2;
using platform::Vector3;

namespace {

void ExpectNearRect(Vector2 a, Vector2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}
void ExpectNearRect(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

// CreateWith makes the object's own transform a RectTransform, which is what the static cast
// relies on. Without a parent the result is a root rectangle.
RectTransform* MakeRect(const char* name, platform::Transform* parent = nullptr) {
    auto* go = platform::GameObject::CreateWith<RectTransform>(name, parent);
    return static_cast<RectTransform*>(go->transform());
}

class RectTransformTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Screen::SetSize(1080, 1920); }
    platform::Engine engine;
};

}  // namespace

TEST_F(RectTransformTest, IsTheObjectsTransformAndKnownAsARectangle) {
    RectTransform* rt = MakeRect("Panel");
    EXPECT_EQ(rt->gameObject()->GetComponent<RectTransform>(), rt);
    // The framework tells a rectangle transform by its type's name.
    EXPECT_EQ(rt->GetType().Name(), "RectTransform");
}

TEST_F(RectTransformTest, RectAndCornersFollowAnchorsSizeAndPivot) {
    // A root rectangle stands in the screen, centred on its origin.
    RectTransform* canvas = MakeRect("Canvas");
    canvas->anchorMin({0, 0});
    canvas->anchorMax({1, 1});
    canvas->sizeDelta({0, 0});
    // Anchors spread over the whole screen with no size added give the full 1080 by 1920. The rect
    // is measured from the pivot in the middle, so it starts at (-540, -960).
    EXPECT_EQ(canvas->rect(), platform::Rect(-540, -960, 1080, 1920));

    RectTransform* button = MakeRect("Button", canvas);
    button->sizeDelta({200, 100});
    button->pivot({0, 0});
    button->anchoredPosition({10, 20});
    // With the pivot in the lower-left corner the rect starts at zero and the anchored position is
    // where that corner goes.
    EXPECT_EQ(button->rect(), platform::Rect(0, 0, 200, 100));
    ExpectNearRect(button->localPosition(), Vector3(10, 20, 0));
    const auto corners = button->GetWorldCorners();
    ExpectNearRect(corners[0], Vector3(10, 20, 0));    // bottom left
    ExpectNearRect(corners[1], Vector3(10, 120, 0));   // top left
    ExpectNearRect(corners[2], Vector3(210, 120, 0));  // top right
    ExpectNearRect(corners[3], Vector3(210, 20, 0));   // bottom right

    // Anchored to the top-right corner: the anchor reference point is the parent's corner.
    button->anchorMin({1, 1});
    button->anchorMax({1, 1});
    ExpectNearRect(button->anchoredPosition(), Vector2(10, 20));
    // The canvas's top-right corner is at (540, 960) from its centre, so the button moves to 540 +
    // 10 and 960 + 20, while its anchored position stays as set.
    ExpectNearRect(button->localPosition(), Vector3(550, 980, 0));

    // Offsets and corners of a stretched child.
    RectTransform* fill = MakeRect("Fill", canvas);
    fill->anchorMin({0, 0});
    fill->anchorMax({1, 1});
    fill->offsetMin({10, 20});
    fill->offsetMax({-30, -40});
    // The offsets take 10 + 30 off the width of 1080 and 20 + 40 off the height of 1920.
    EXPECT_EQ(fill->rect().size(), Vector2(1040, 1860));
    ExpectNearRect(fill->offsetMin(), Vector2(10, 20));
    ExpectNearRect(fill->offsetMax(), Vector2(-30, -40));
}

TEST_F(RectTransformTest, ChildrenKeepTheirAnchoredPlaceWhenTheParentResizes) {
    RectTransform* panel = MakeRect("Panel");
    panel->sizeDelta({400, 400});
    RectTransform* badge = MakeRect("Badge", panel);
    badge->anchorMin({1, 1});
    badge->anchorMax({1, 1});
    badge->anchoredPosition({-5, -5});
    ExpectNearRect(badge->localPosition(), Vector3(195, 195, 0));

    panel->sizeDelta({600, 200});
    ExpectNearRect(badge->anchoredPosition(), Vector2(-5, -5));
    // The panel's corner is now at (300, 100) from its centre, and the badge keeps its 5 inward:
    // 295 and 95.
    ExpectNearRect(badge->localPosition(), Vector3(295, 95, 0));

    // Moving the transform moves the element: the anchored position is read from the place.
    badge->localPosition(Vector3(0, 0, 0));
    // Seen from the anchor at (300, 100), the panel's centre is at (-300, -100).
    ExpectNearRect(badge->anchoredPosition(), Vector2(-300, -100));
}

TEST_F(RectTransformTest, CopiesKeepTheirLayout) {
    RectTransform* row = MakeRect("Row");
    row->sizeDelta({300, 80});
    row->pivot({0, 1});
    platform::GameObject* copy = platform::Object::Instantiate(*row->gameObject());
    // The cast gives null if the copy got a plain transform, so it is checked before use.
    auto* copied = dynamic_cast<RectTransform*>(copy->transform());
    ASSERT_NE(copied, nullptr);
    ExpectNearRect(copied->sizeDelta(), Vector2(300, 80));
    ExpectNearRect(copied->pivot(), Vector2(0, 1));
}
