/*
 * Builds a grid through a prefab and checks the column count and cell size that the flexible
 * layout gives it, once with ten cells and once with none.
 */
#include "ui/widget/FlexibleGridLayout.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "support/FreshEngineTest.h"

namespace {

using FlexibleGridLayoutTest = testsupport::FreshEngineTest;

// Instantiates a grid of the given size and returns its layout group, or null if the instantiation
// fails. The prefab is local, since just the copy is needed afterwards.
platform::GridLayoutGroup* BuildGrid(platform::Vector2 size, int children) {
    const platform::Prefab prefab("Tests/Grid", [size, children](platform::GameObject& root) {
        platform::GameObject* grid = platform::GameObject::CreateWith<platform::RectTransform>("Grid", root.transform());
        static_cast<platform::RectTransform*>(grid->transform())->sizeDelta(size);
        // The cells are made before the layout component is added, so it has children to count
        // when it wakes.
        for (int i = 0; i < children; ++i) platform::GameObject::CreateWith<platform::RectTransform>("Cell", grid->transform());
        // The starting 2 differs from the expected 5, so the test can tell a computed count from
        // an untouched one.
        grid->AddComponent<platform::GridLayoutGroup>()->constraintCount = 2;
        grid->AddComponent<UI::FlexibleGridLayout>();
    });
    platform::GameObject* copy = platform::Object::Instantiate(prefab);
    return copy != nullptr ? copy->GetComponentInChildren<platform::GridLayoutGroup>() : nullptr;
}

TEST_F(FlexibleGridLayoutTest, TheGridFollowsItsProportionsWhenBuiltAndAnEmptyOneStaysAsAuthored) {
    platform::GridLayoutGroup* grid = BuildGrid({400, 200}, 10);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->constraintCount, 5);
    // Both sides are divided by the 5 columns: 400 / 5 = 80 and 200 / 5 = 40, so a cell keeps the
    // 2:1 shape of the grid.
    EXPECT_EQ(grid->cellSize, platform::Vector2(80, 40));

    platform::GridLayoutGroup* empty = BuildGrid({400, 200}, 0);
    ASSERT_NE(empty, nullptr);
    // With no children the authored 2 stays, and so does the cell size, which BuildGrid never
    // sets.
    EXPECT_EQ(empty->constraintCount, 2);
    EXPECT_EQ(empty->cellSize, platform::Vector2(100, 100));
}

}  // namespace
