/*
 * Checks how a bottom menu group lays out its tabs when one is selected. Unselected tabs get an
 * equal narrow share of the row, the selected one gets the rest, and a highlight takes the
 * selected tab's column. OnSelect slides there over several frames, while OnSelectForce lays out
 * at once; both tell the tabs. The tests also cover a repeated selection, a bad index, a member
 * that is not a tab, and a selection from outside the group.
 */
#include "Tessary/Selector/UISelectorGroupMenuTab.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tessary/Selector/UIBaseBottomTab.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "support/FreshEngineTest.h"

namespace {

using Tessary::UI::IUISelector;

struct UISelectorGroupMenuTabTestTab : Tessary::UI::UIBaseBottomTab {
    void OnSelectChange(bool isSelect, bool isAnimation) override {
        // Records both flags in one text, for example "other at once" for an unselected tab told
        // without animation.
        told.push_back(std::string(isSelect ? "selected" : "other") + (isAnimation ? "" : " at once"));
    }
    std::vector<std::string> told;
};

// A plain member takes no column.
struct TabPlain : IUISelector {
    void OnSelectChange(bool isSelect) override { selected = isSelect; }
    bool selected = false;
};

class UISelectorGroupMenuTabTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        group = platform::GameObject::Create("Nav")->AddComponent<Tessary::UI::UISelectorGroupMenuTab>();
        // Share of the row that would be split evenly if no tab were selected. With n members an
        // unselected tab is 0.8 / n wide, so 0.16 for five.
        group->minAnchorXRate = 0.8f;
        highlight = platform::GameObject::CreateWith<platform::RectTransform>("Highlight")->transform();
        highlightRect = dynamic_cast<platform::RectTransform*>(highlight);
        // Starts with an offset that is not zero, so the test can see the group clear it on
        // selection.
        highlightRect->offsetMin(platform::Vector2(5, 5));
        group->rtForgroundImage = highlightRect;
        group->onSelect = [this](IUISelector*) { ++selects; };
    }
    UISelectorGroupMenuTabTestTab* AddTab() {
        auto* tab = platform::GameObject::CreateWith<platform::RectTransform>("Tab")
                        ->AddComponent<UISelectorGroupMenuTabTestTab>();
        group->AddSelector(tab);
        tabs.push_back(tab);
        return tab;
    }
    // Returns the right edge of each tab in the order added, as a fraction of the row. A tab's
    // width is the difference from the edge before it.
    std::vector<float> Columns() const {
        std::vector<float> edges;
        for (UISelectorGroupMenuTabTestTab* tab : tabs) edges.push_back(tab->rectTransform()->anchorMax().x);
        return edges;
    }

    Tessary::UI::UISelectorGroupMenuTab* group = nullptr;
    platform::Transform* highlight = nullptr;
    platform::RectTransform* highlightRect = nullptr;
    std::vector<UISelectorGroupMenuTabTestTab*> tabs;
    int selects = 0;
};

TEST_F(UISelectorGroupMenuTabTest, FiveTabsAtPointEightGiveTheMiddleOneTheRest) {
    for (int i = 0; i < 5; ++i) AddTab();
    // Adding a member twice must not count twice. A sixth member would make each narrow column 0.8
    // / 6 wide and shift the edges below.
    group->AddSelector(tabs[0]);  // already a member
    EXPECT_EQ(group->Count(), 5u);

    group->OnSelect(2);
    // Five steps of 0.05 s make 0.25 s, which is past the end of the slide, so the edges are at
    // their final places.
    engine->StepFrames(5, 0.05);  // the 0.2 s slide
    // Four narrow tabs take 4 * 0.16 = 0.64, which leaves 0.36 for the middle one: it runs from
    // 0.32 to 0.68.
    const std::vector<float> expected = {0.16f, 0.32f, 0.68f, 0.84f, 1.0f};
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(Columns()[i], expected[i], 1e-5f) << i;
    EXPECT_NEAR(highlightRect->anchorMin().x, 0.32f, 1e-5f);
    EXPECT_NEAR(highlightRect->anchorMax().x, 0.68f, 1e-5f);
    EXPECT_EQ(highlightRect->offsetMin(), platform::Vector2(0, 0));
    EXPECT_EQ(tabs[2]->told.back(), "selected");
    EXPECT_EQ(tabs[0]->told.back(), "other");

    group->OnSelect(2);  // again: laid out anew, nothing moves, told again
    // Choosing the tab that is already selected still fires the callback.
    EXPECT_EQ(selects, 2);
    group->OnSelectForce(tabs[4]);  // at once, no step needed
    EXPECT_NEAR(Columns()[4], 1.0f, 1e-5f);
    // Four narrow tabs now lie before the last one, so it starts at 4 * 0.16 = 0.64.
    EXPECT_NEAR(tabs[4]->rectTransform()->anchorMin().x, 0.64f, 1e-5f);
    EXPECT_NEAR(highlightRect->anchorMin().x, 0.64f, 1e-5f);
    EXPECT_EQ(tabs[4]->told.back(), "selected at once");
    // Five tabs have the indexes 0 to 4, so 5 is just past the end.
    EXPECT_THROW(group->OnSelect(5), std::out_of_range);
}

TEST_F(UISelectorGroupMenuTabTest, OneTabTakesTheRowAndAStrangerLeavesItShort) {
    UISelectorGroupMenuTabTestTab* only = AddTab();
    group->OnSelectForce(only);
    // With no other tabs to make room for, the selected one gets the whole row.
    EXPECT_NEAR(only->rectTransform()->anchorMax().x, 1.0f, 1e-6f);

    AddTab();
    TabPlain plain;
    // Gets no column, yet raises the member count that the share is divided by from two to three.
    group->AddSelector(&plain);
    auto* stranger = platform::GameObject::Create("Stranger")->AddComponent<UISelectorGroupMenuTabTestTab>();
    // Never added to the group, so no member matches it and no tab gets the wide column.
    group->OnSelectForce(stranger);
    // Three members count, none selected: each tab takes (1/3) * 0.8 and the row ends short of 1.
    EXPECT_NEAR(Columns()[1], 2 * 0.8f / 3, 1e-5f);
    EXPECT_FALSE(plain.selected);
    // Members are still told about the selection, and the tab selected earlier learns that it no
    // longer is.
    EXPECT_EQ(only->told.back(), "other at once");
}

}  // namespace
