/*
 * Checks where row, column and grid layout groups put their children and which size they ask for.
 * The tests build small trees of rectangles, set padding, spacing or cells, and run the layout
 * through LayoutRebuilder, a frame or a change of size. TopLeft turns a result into an offset from
 * the parent's upper left corner, so the expected numbers are sums of padding, sizes and gaps.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"

using platform::RectTransform;
using platform::Vector2;

namespace {

RectTransform* MakeLayoutRect(const char* name, platform::Transform* parent, Vector2 size) {
    // The cast relies on CreateWith having made the object's transform a RectTransform. A null
    // parent gives a root.
    auto* rt = static_cast<RectTransform*>(platform::GameObject::CreateWith<RectTransform>(name, parent)->transform());
    rt->sizeDelta(size);
    return rt;
}

// The child's top-left corner relative to its parent's top-left corner (y downwards).
Vector2 TopLeft(const RectTransform* child) {
    const platform::Rect parent = child->parentRect();
    const auto corners = child->GetLocalCorners();  // relative to the child's pivot
    const platform::Vector3 local = child->localPosition();
    // corners[1] is the upper left corner. Local y grows upwards, so the distance down is the
    // parent's top edge, y + height, minus the child's top edge.
    return {local.x + corners[1].x - parent.x, (parent.y + parent.height) - (local.y + corners[1].y)};
}

void ExpectLayoutNear(Vector2 a, Vector2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

class LayoutGroupTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Screen::SetSize(1080, 1920); }
    platform::Engine engine;
};

TEST_F(LayoutGroupTest, RowsAndColumnsPlaceActiveChildrenInOrderInsideThePadding) {
    RectTransform* row = MakeLayoutRect("Row", nullptr, {500, 100});
    auto* h = row->gameObject()->AddComponent<platform::HorizontalLayoutGroup>();
    // The first number is the left padding and the third the top one.
    h->padding = {10, 0, 5, 0};
    h->spacing = 4;
    RectTransform* a = MakeLayoutRect("A", row, {50, 20});
    RectTransform* hidden = MakeLayoutRect("Hidden", row, {50, 20});
    hidden->gameObject()->SetActive(false);
    RectTransform* b = MakeLayoutRect("B", row, {30, 40});
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    ExpectLayoutNear(TopLeft(a), {10, 5});
    // 10 + 50 + 4 = 64: the inactive child between them takes neither width nor spacing.
    ExpectLayoutNear(TopLeft(b), {64, 5});
    // The width is 10 + 50 + 4 + 30 = 94; the height is the top padding and the tallest child, 5 +
    // 40 = 45.
    ExpectLayoutNear(h->preferredSize(), {94, 45});

    RectTransform* column = MakeLayoutRect("Column", nullptr, {200, 300});
    auto* v = column->gameObject()->AddComponent<platform::VerticalLayoutGroup>();
    v->spacing = 10;
    RectTransform* c = MakeLayoutRect("C", column, {50, 20});
    RectTransform* d = MakeLayoutRect("D", column, {50, 30});
    // A new child is picked up late in the frame; the fitter then sizes the column to its content.
    auto* fitter = column->gameObject()->AddComponent<platform::ContentSizeFitter>();
    fitter->verticalFit = platform::ContentSizeFitter::FitMode::PreferredSize;
    engine.StepFrame();
    ExpectLayoutNear(TopLeft(c), {0, 0});
    ExpectLayoutNear(TopLeft(d), {0, 30});
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    // 20 + 10 + 30 = 60. The width stays at 200, because only the vertical fit was set.
    EXPECT_NEAR(column->rect().height, 60, 1e-3f);
    EXPECT_NEAR(column->rect().width, 200, 1e-3f);
    // The column has shrunk from 300 to 60, and its children must follow the new top edge.
    ExpectLayoutNear(TopLeft(c), {0, 0});
}

TEST_F(LayoutGroupTest, AGridSizesItsCellsAndWrapsByItsColumnCount) {
    RectTransform* grid = MakeLayoutRect("Grid", nullptr, {400, 200});
    auto* layout = grid->gameObject()->AddComponent<platform::GridLayoutGroup>();
    layout->constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 3;
    layout->cellSize = {80, 40};
    layout->spacing = {5, 2};
    RectTransform* cells[5];
    for (auto*& cell : cells) cell = MakeLayoutRect("Cell", grid, {10, 10});
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    // The cell size replaces the children's own 10 by 10.
    ExpectLayoutNear(cells[0]->rect().size(), {80, 40});
    // The third column starts at 2 * (80 + 5) = 170; the fourth child wraps to the second row, at
    // 40 + 2 = 42.
    ExpectLayoutNear(TopLeft(cells[2]), {170, 0});
    ExpectLayoutNear(TopLeft(cells[3]), {0, 42});
    // Three columns take 3 * 80 + 2 * 5 = 250, and five cells need two rows: 2 * 40 + 2 = 82.
    ExpectLayoutNear(layout->preferredSize(), {250, 82});

    // Flexible: as many columns as the width holds.
    layout->constraint = platform::GridLayoutGroup::Constraint::Flexible;
    // Four columns take 4 * 80 + 3 * 5 = 335 of the 400; a fifth would need 420.
    EXPECT_EQ(layout->ColumnCount(), 4);
    // A new size lays the grid out again at once.
    grid->sizeDelta({170, 200});
    // In a width of 170 two columns fit with 165, so the third child now opens the second row.
    ExpectLayoutNear(TopLeft(cells[2]), {0, 42});
}

TEST_F(LayoutGroupTest, AGridPutsTheOriginOfAChildWithoutARectangleOnItsCellsMiddle) {
    RectTransform* grid = MakeLayoutRect("Grid", nullptr, {400, 200});
    auto* layout = grid->gameObject()->AddComponent<platform::GridLayoutGroup>();
    layout->constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 2;
    layout->cellSize = {80, 40};
    layout->spacing = {10, 4};
    layout->padding = {6, 0, 8, 0};
    RectTransform* first = MakeLayoutRect("Cell", grid, {10, 10});
    platform::Transform* plain = platform::GameObject::Create("Plain", grid)->transform();
    platform::Transform* below = platform::GameObject::Create("Below", grid)->transform();
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    ExpectLayoutNear(TopLeft(first), {6, 8});
    // The grid's rectangle runs from (-200, -100) to (200, 100) around its pivot.
    const auto local = [](const platform::Transform* t) { return Vector2{t->localPosition().x, t->localPosition().y}; };
    // From the left edge: padding 6, one step of 80 + 10, half a cell of 40. From the top: padding
    // 8 and half a cell of 20. That is (-64, 72).
    ExpectLayoutNear(local(plain), {-200 + 6 + 90 + 40, 100 - 8 - 20});
    // The third child is in the first column of the second row, one step of 40 + 4 further down,
    // at (-154, 28).
    ExpectLayoutNear(local(below), {-200 + 6 + 40, 100 - 8 - 44 - 20});
    // They count towards the size it asks for.
    ExpectLayoutNear(layout->preferredSize(), {6 + 170, 8 + 84});
}

}  // namespace
