/*
 * The floors of the event world are generated and their views checked against the model, the HUD
 * and the messages they listen to. The two floors used differ: Fac_M1 is already bought, while
 * Fac_M2 starts unbought and is purchased during the first test. Purchase and belt movement are
 * driven by sending messages, and the results are read from transforms, colours and the fake HUD
 * after time has been stepped. Flames are switched on through the factory and are put out when the
 * registry leaves the world.
 */
#include "world/ManufactureFactoryView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Event/EventParam.h"
#include "platform/engine/Transform.h"
#include "platform/render/Animator.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "support/FactoryWorld.h"
#include "world/AnimationPlayer.h"
#include "world/ConveyorArrow.h"
#include "world/Conveyorbelt.h"
#include "world/FactoryController.h"
#include "world/FxBurning.h"
#include "world/ManufactureFactory.h"

namespace {

class ManufactureFactoryViewTest : public testsupport::FactoryWorldTest {
protected:
    void SetUp() override {
        FactoryWorldTest::SetUp();
        // The controller is a temporary; the floors it generates outlive it and are looked up
        // through the registry afterwards.
        FactoryController(holder).GenerateFactories(EVENT_WORLD);
    }
    static ManufactureFactory* Floor(const std::string& key) {
        // Gives null for a missing key as well as for a factory of another kind, and View passes
        // that null on.
        return dynamic_cast<ManufactureFactory*>(Registry().GetFactory(key));
    }
    // Whether a slot's flame burns once the animators have stepped.
    bool Burns(const ManufactureFactoryView& view, int slot) {
        // Toggling a flame only asks the animator for a change; the state read below is current
        // after a frame has been stepped.
        engine->StepFrame();
        return view.fxBurnings().at(static_cast<size_t>(slot))->anim->GetCurrentAnimatorStateInfo(0).IsName("Burning");
    }
    static ManufactureFactoryView* View(const std::string& key) {
        ManufactureFactory* floor = Floor(key);
        return floor != nullptr ? floor->View() : nullptr;
    }
};

}  // namespace

TEST_F(ManufactureFactoryViewTest, AFloorNotBoughtStandsDarkWithItsBuyButtonUntilItIsBought) {
    ManufactureFactoryView* view = View("Fac_M2");
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->render(), nullptr);
    EXPECT_EQ(view->render(), view->factoryBg());
    EXPECT_FLOAT_EQ(view->render()->color().r, 0.2f);
    EXPECT_EQ(Floor("Fac_M2")->factoryModel()->curStaffCount(), 0);
    ASSERT_EQ(hud->buyButtons["Fac_M2"].size(), 1u);
    // The handle is kept in a local because the view drops its own when the floor is bought, and
    // the button's exit is still checked after that.
    const auto button = hud->buyButtons["Fac_M2"][0];
    ASSERT_NE(view->addFloorHudHolder(), nullptr);
    EXPECT_EQ(button->holder, view->addFloorHudHolder());
    EXPECT_TRUE(hud->infos.at("Fac_M2")->exited);
    // Before the purchase all staff and manager slots exist but are hidden, hence a list of false
    // as long as the slots.
    for (const auto* slots : {&hud->staffSlots["Fac_M2"], &hud->managerSlots["Fac_M2"]}) {
        EXPECT_EQ(hud->Shown(*slots), std::vector<bool>(slots->size(), false));
    }
    EXPECT_TRUE(hud->buyButtons["Fac_M1"].empty());  // bought floors have none

    // The record is activated before the message goes out, so the view finds the floor owned when
    // it reacts to BuyFactory.
    Facs().Activate("Fac_M2");
    Send("BuyFactory", std::string("Fac_M2"));
    EXPECT_FLOAT_EQ(view->render()->color().r, 1.0f);
    EXPECT_EQ(Floor("Fac_M2")->factoryModel()->curStaffCount(), 2);
    EXPECT_TRUE(button->exited);
    EXPECT_EQ(view->hudBuyFactoryButton(), nullptr);
    // Still one entry in the HUD's history: buying removed the old button and made no second one.
    EXPECT_EQ(hud->buyButtons["Fac_M2"].size(), 1u);
    EXPECT_FALSE(hud->infos.at("Fac_M2")->exited);                                      // a new one, shown
    // The two staff that come with the floor take the first two slots, so the third is the one
    // offered.
    EXPECT_EQ(hud->Shown(hud->staffSlots["Fac_M2"]), (std::vector<bool>{false, false, true}));  // the next to buy

    // The purchase animation springs the floor's height and leaves its mirroring alone.
    ASSERT_NE(view->anim(), nullptr);
    EXPECT_TRUE(view->anim()->IsPlaying());
    const float width = view->localScale().x;
    // Six frames of 1/60 s are 0.1 s, early enough to catch the height above 1. After a further
    // second it must have settled at exactly 1.
    engine->StepFrames(6, 1.0 / 60);
    EXPECT_GT(view->localScale().y, 1.0f);
    EXPECT_FLOAT_EQ(view->localScale().x, width);
    Seconds(1);
    EXPECT_FALSE(view->anim()->IsPlaying());
    EXPECT_FLOAT_EQ(view->localScale().y, 1.0f);
}

TEST_F(ManufactureFactoryViewTest, FloorsOfOddIndexAreMirroredWithTheirManagerSlotsSoTheWayZigZags) {
    for (const std::string key : {"Fac_M1", "Fac_M2"}) {
        ManufactureFactoryView* view = View(key);
        ASSERT_NE(view, nullptr);
        const int index = Index(key);
        const bool odd = index % 2 != 0;
        SCOPED_TRACE(key + " at " + std::to_string(index));
        EXPECT_FLOAT_EQ(view->localScale().x, odd ? -1.0f : 1.0f);
        // The order falls as the index rises, so floor 2 would get -2.
        EXPECT_EQ(view->sorting()->sortingOrder(), -index);
        ASSERT_FALSE(hud->managerSlots[key].empty());
        // One flip on a mirrored floor, none on the others; a second flip would cancel the first.
        for (const auto& slot : hud->managerSlots[key]) EXPECT_EQ(slot->flips, odd ? 1 : 0);
        // The way runs from one side of the floor to the other, mirrored with the floor.
        const auto& way = *Floor(key)->factoryModel()->wayInfo().wayPoints;
        ASSERT_GE(way.size(), 2u);
        const float centre = view->position().x;
        // On an even floor the way starts left of the centre and ends right of it. On an odd floor
        // both comparisons turn round.
        EXPECT_EQ(way.front().x < centre, !odd);
        EXPECT_EQ(way.back().x > centre, !odd);
    }
    // Makes sure the loop above has covered both an even and an odd floor; with equal parity half
    // of its checks would never be tried.
    EXPECT_NE(Index("Fac_M1") % 2, Index("Fac_M2") % 2);  // one of each
}

TEST_F(ManufactureFactoryViewTest, TheBeltsRunAndStopWithTheConveyorMessages) {
    ManufactureFactoryView* view = View("Fac_M1");
    ASSERT_EQ(view->belts().size(), 1u);
    ConveyorArrow* arrow = view->belts()[0]->arrows().at(0).get();
    const platform::Vector3 start = arrow->transform()->localPosition();
    Send("MoveContainer");
    Seconds(0.25);
    const platform::Vector3 moved = arrow->transform()->localPosition();
    EXPECT_NE(moved, start);
    Send("StopContainer");
    // A full second, four times as long as the belt ran, so even a slow drift after the stop would
    // show.
    Seconds(1);
    EXPECT_EQ(arrow->transform()->localPosition(), moved);
}

TEST_F(ManufactureFactoryViewTest, EachStaffSlotHasItsFlameAndLeavingTheWorldPutsThemOut) {
    ManufactureFactoryView* view = View("Fac_M1");
    ASSERT_EQ(view->fxBurnings().size(), 3u);
    Floor("Fac_M1")->ToggleStaffBuringFx(true, 1);
    // The floor has three slots, 0 to 2, so 7 is out of range and must be ignored without an
    // error.
    Floor("Fac_M1")->ToggleStaffBuringFx(true, 7);  // no such slot: nothing
    EXPECT_TRUE(Burns(*view, 1));
    EXPECT_FALSE(Burns(*view, 0));
    const auto button = hud->buyButtons["Fac_M2"].at(0);
    Registry().OnExit();
    // Slot 1 was seen burning before the exit, so this shows that OnExit put it out.
    EXPECT_FALSE(Burns(*view, 1));
    EXPECT_TRUE(button->exited);  // the next floor's button goes with the world
}
