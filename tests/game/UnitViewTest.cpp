/*
 * Checks how a unit finds and keeps its view, how the view derives its sorting order from its
 * height, how a clicker hands input to it, and how models get identifiers. The fixture builds a
 * small tree of unit, body, view and bottom marker, with a probe view that counts touches and
 * clicks. Entering the unit with a model links unit, view and model, so the view tests enter
 * first.
 */
#include "world/UnitView.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/SortingGroup.h"
#include "support/WorldUnits.h"
#include "core/Rands.h"
#include "world/UnitViewClicker.h"

namespace {

class ProbeView : public UnitView {
public:
    int touches = 0;
    int clicks = 0;
    void OnTouchEnter(const platform::Vector3&) override { ++touches; }
    void OnClick(const platform::Vector3&) override { ++clicks; }
};

class ProbeUnit : public Unit {};

class UnitViewTest : public testsupport::WorldTest {
protected:
    // A unit whose view sits on a grandchild and stands on a "Bottom" child of the view.
    ProbeUnit* Make() {
        auto* unit = platform::GameObject::Create("Unit")->AddComponent<ProbeUnit>();
        // The kind is set by hand before entering, since the registry refuses a unit whose kind is
        // None.
        unit->kind = Unit::Kind::Scrap;
        platform::GameObject* body = platform::GameObject::Create("Body");
        body->transform()->SetParent(unit->transform(), false);
        platform::GameObject* viewObject = platform::GameObject::Create("View");
        viewObject->transform()->SetParent(body->transform(), false);
        view = viewObject->AddComponent<ProbeView>();
        platform::GameObject* bottom = platform::GameObject::Create("Bottom");
        bottom->transform()->SetParent(viewObject->transform(), false);
        view->bottom(bottom->transform());
        return unit;
    }
    ProbeView* view = nullptr;
};

}  // namespace

TEST_F(UnitViewTest, TheViewIsFoundInTheChildrenOnceAndKeptThroughReuse) {
    ProbeUnit* unit = Make();
    // Building the tree is not enough: until the first entry the unit has no view.
    EXPECT_EQ(unit->unitView(), nullptr);
    unit->OnEnter(std::make_unique<UnitModel>(unit, "First", WORLD));
    EXPECT_EQ(unit->unitView(), view);
    EXPECT_EQ(view->unitModel(), unit->unitModel());
    EXPECT_NE(view->sorting(), nullptr);  // added, since the template had none
    unit->OnExit();
    // The second entry brings a new model to the same view, so the view must follow the new model
    // and not keep the first one's key.
    unit->OnEnter(std::make_unique<UnitModel>(unit, "Second", WORLD));
    EXPECT_EQ(unit->unitView(), view);
    EXPECT_EQ(view->unitModel()->key(), "Second");
    EXPECT_EQ(unit->key(), "Second");
}

TEST_F(UnitViewTest, LowerObjectsSortInFront) {
    ProbeUnit* unit = Make();
    unit->OnEnter(std::make_unique<UnitModel>(unit, "Unit", WORLD));
    const int height = platform::Screen::height();
    // The order is the screen height minus y times 200, rounded: y 0.5 takes off 100, y -1.25 adds
    // 250. The x of 3 plays no part.
    for (const auto& [y, order] : {std::pair{0.5f, height - 100}, {-1.25f, height + 250}, {0.0025f, height}}) {
        view->bottom()->position(platform::Vector3(3, y, 0));
        view->ZSort();
        EXPECT_EQ(view->sorting()->sortingOrder(), order) << "y " << y;  // 0.5 rounds to the even 0
    }
}

TEST_F(UnitViewTest, TheClickerTakesTouchesAndClicksButNeverExitsOrDrags) {
    ProbeUnit* unit = Make();
    auto* clicker = unit->gameObject()->AddComponent<UnitViewClicker>();
    // The clicker sits on the unit's own object and is given its view by hand.
    clicker->View = view;
    const platform::Vector3 hit(1, 2, 0);
    EXPECT_TRUE(clicker->OnTouchEnter(hit));
    EXPECT_TRUE(clicker->OnClick(hit));
    // Exit and drag report false, so they are not counted as handled, while touch and click report
    // true.
    EXPECT_FALSE(clicker->OnExit());
    EXPECT_FALSE(clicker->OnDrag());
    EXPECT_EQ(view->touches, 1);
    EXPECT_EQ(view->clicks, 1);
    clicker->View = nullptr;
    // Without a view the click is still reported as taken, and there is nothing to forward it to.
    EXPECT_TRUE(clicker->OnClick(hit));  // whatever its view does
}

TEST_F(UnitViewTest, ModelsDrawTheirIdentifiersFromTheSeededGenerator) {
    Rands::SetSeed(7);
    const std::string first = UnitModel::NewGuid();
    // Seeding again with the same number restarts the sequence, so the next identifier equals the
    // first.
    Rands::SetSeed(7);
    EXPECT_EQ(UnitModel::NewGuid(), first);
    // 32 hex digits and 4 hyphens make 36 characters. Index 14 holds the version digit of the UUID
    // format, 4 for a random one.
    ASSERT_EQ(first.size(), 36u);
    EXPECT_EQ(first[8], '-');
    EXPECT_EQ(first[14], '4');
    // No new seed is set before this call, so the generator has moved on and the identifier
    // differs.
    EXPECT_NE(UnitModel::NewGuid(), first);
}
