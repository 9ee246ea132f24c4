/*
 * Exercises the lobby's bottom navigation: taps and bus messages go in, and the tests read back
 * the current tab state, the raised button, the camera rig, the counted messages and the toasts. A
 * tab change runs over several frames and ignores taps meanwhile, so tests call WaitChange before
 * judging the end state. Clear before a step makes the spy's counts cover that step alone. Further
 * tests cover the booster gauge and its listener, the event world's buttons, and the mapping from
 * world and button type to tab states and unlocks.
 */
#include "ui/lobby/UINavigationState.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <typeinfo>

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "core/broadcast/Broadcaster.h"
#include "game/lobby/LobbyTabFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Slider.h"
#include "rules/StatResearch.h"
#include "ui/lobby/BottomType.h"
#include "ui/lobby/LobbyFrame.h"
#include "ui/lobby/UIBottomTab.h"
#include "ui/lobby/UIBottomTabEnterMain.h"
#include "ui/lobby/UIBottomTabMain.h"
#include "ui/lobby/UIBottomTabPachinko.h"
#include "ui/lobby/UINavigationModel.h"
#include "ui/lobby/UITabBooster.h"
#include "ui/tabs/UITabEventFactoryState.h"
#include "ui/tabs/UITabEventGoMainState.h"
#include "ui/tabs/UITabFactoryState.h"
#include "ui/tabs/UITabManagerState.h"
#include "ui/tabs/UITabShopState.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"
#include "world/CameraManager.h"

using namespace lobbytest;

namespace {

class UINavigationStateTest : public LobbyTabFixture {
protected:
    // Local position, so the value is relative to the button and does not depend on where the bar
    // stands.
    static float IconY(int index) { return Tab(index, "Icon").object()->transform()->localPosition().y; }
    static float LabelScale(int index) { return Tab(index, "Name").object()->transform()->localScale().x; }
    static platform::Vector3 Rig() { return CameraManager::In()->transform()->position(); }
    // typeid on the dereferenced pointer gives the object's dynamic type, so a comparison is exact
    // and a subclass of the expected tab does not match. Navigation must have a current state; a
    // null one makes typeid throw std::bad_typeid.
    static const std::type_info& Current() {
        const Tessary::BaseUISubState* current = Navigation()->curState;
        return typeid(*current);
    }
    // Looks the refresh event up in the broadcaster's table and counts its parameterless
    // listeners. An event with no entry, or one stored with another signature, counts as 0.
    static size_t BoosterListeners() {
        auto* stored = RaroroduVodize::Broadcaster<>::tableNames.Get(UITabBooster::REFRESH_EVENT);
        const auto* call = stored != nullptr ? dynamic_cast<const RaroroduVodize::Call<>*>(stored->get()) : nullptr;
        return call != nullptr ? call->Count() : 0;
    }
};

TEST_F(UINavigationStateTest, EntryOpensTheFactoryTabWithoutACameraMoveAndArrivesOnce) {
    // Taken before the navigation is removed and entered again, so the comparison below spans the
    // whole re-entry.
    const platform::Vector3 before = Rig();
    // The navigation entered again, as the lobby enters it.
    UI()->RemoveSubStateImmediately<UINavigationState>();
    Frames(1);
    // Drops what the fixture's own entry recorded; the single arrival counted below then belongs
    // to the second entry.
    Clear();
    (void)UI()->AddSubStateImmediately<UINavigationState>(
        Tessary::EventParam<>::Share(Tessary::EventParam<>::Create(WorldType::Main)));
    // Long enough for a second arrival to show up in the count if the entry announced one.
    Frames(30);
    EXPECT_EQ(spy->Count(EventName::UI::TabTransitionComplete), 1);
    EXPECT_EQ(Current(), typeid(UITabFactoryState));
    EXPECT_EQ(NavigationView()->curIndex, 2);
    EXPECT_FLOAT_EQ(Rig().x, before.x);
    EXPECT_FLOAT_EQ(Rig().y, before.y);
    // The factory button raised with its label, the others lowered without one.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // Index 2 is the selected tab and index 4 the event button; both are checked separately
        // after the loop.
        if (i == 2 || i == 4) continue;
        EXPECT_FLOAT_EQ(IconY(i), UIBottomTab::ICON_Y_UNSELECTED);
        EXPECT_FLOAT_EQ(LabelScale(i), 0.0f);
    }
    EXPECT_FLOAT_EQ(IconY(2), UIBottomTab::ICON_Y_SELECTED);
    EXPECT_FLOAT_EQ(LabelScale(2), UIBottomTab::LABEL_SCALE_SELECTED);
    EXPECT_FLOAT_EQ(LabelScale(4), 0.0f) << "the event button never shows its label";
    EXPECT_TRUE(Tab(2, "Name").Shown());
}

TEST_F(UINavigationStateTest, ATapDuringAChangeIsIgnoredAndTakenOnceTheSlideIsOver) {
    // Both tabs are unlocked first, since a tap on a locked tab toasts and changes nothing.
    Open(UnlockType::Shop);
    Open(UnlockType::Manager);
    WaitChange();
    Clear();
    Tab(1).Tap(*run.engine);
    EXPECT_EQ(Current(), typeid(UITabManagerState));
    // This tap lands inside the slide to the manager tab. ClearPopup stays at 1, which shows that
    // an ignored tap does not even close the popups.
    Tab(0).Tap(*run.engine);
    EXPECT_EQ(Current(), typeid(UITabManagerState)) << "still sliding to the manager tab";
    EXPECT_EQ(spy->Count(EventName::ClearPopup), 1);
    WaitChange();
    // One arrival for two taps: the ignored tap was dropped, not queued for later.
    EXPECT_EQ(spy->Count(EventName::UI::TabTransitionComplete), 1);
    Tab(0).Tap(*run.engine);
    EXPECT_EQ(Current(), typeid(UITabShopState));
    EXPECT_EQ(spy->Count(EventName::ClearPopup), 2);
    WaitChange();
    EXPECT_EQ(spy->Count(EventName::UI::TabTransitionComplete), 2);
    EXPECT_EQ(NavigationView()->curIndex, 0);
    // The camera stands on the shop's screen, and the manager tab has gone.
    const platform::Transform* place = Navigation()->curState->OwnerView();
    ASSERT_NE(place, nullptr);
    // Compared within a tolerance, because the camera gets there by a slide and not by a single
    // assignment.
    EXPECT_NEAR(Rig().x, place->position().x, 1e-3);
    // The tab that was left is removed from the lobby's sub states once the slide is over, not
    // merely hidden.
    EXPECT_EQ(UI()->GetSubState<UITabManagerState>(), nullptr);
    // Only the current tab's screen is drawn.
    EXPECT_TRUE(testsupport::ScreenProbe("UIRootLobby/Canvas/TabViews/TabView0/Backdrop").Shown());
    EXPECT_FALSE(testsupport::ScreenProbe("UIRootLobby/Canvas/TabViews/TabView1/Backdrop").Shown());
    EXPECT_FALSE(testsupport::ScreenProbe("UIRootLobby/Canvas/TabViews/TabView2/ScrollTop").Shown());
    // Back to the factory: the camera returns to the lobby's place.
    Tab(2).Tap(*run.engine);
    WaitChange();
    EXPECT_EQ(Current(), typeid(UITabFactoryState));
    EXPECT_NEAR(Rig().x, 0.0f, 1e-3);
}

TEST_F(UINavigationStateTest, TheShopWithAParameterOpensOnlyFromAnotherTab) {
    Open(UnlockType::Shop);
    WaitChange();
    Clear();
    // The first number is the tab index, 0 for the shop; the second, 2, is the value handed to it
    // as its state parameter.
    Tessary::UIStateManager::Send(EventName::UI::OnChangeMenuTabWithIndex, 0, 2);
    ASSERT_EQ(Current(), typeid(UITabShopState));
    int handed = 0;
    // TryCast fails if the parameter holds anything but an int, and handed then keeps its 0.
    EXPECT_TRUE(Tessary::TryCast(Navigation()->curState->StateParams, handed));
    EXPECT_EQ(handed, 2);
    // Ends the lock of this change; a message sent during it would tell nothing about the case
    // below.
    WaitChange();

    // Already on the shop: the popups close and the lock starts, but the shop is not handed the value again.
    Navigation()->curState->StateParams.reset();
    Clear();
    Tessary::UIStateManager::Send(EventName::UI::OnChangeMenuTabWithIndex, 0, 1);
    EXPECT_EQ(spy->Count(EventName::ClearPopup), 1);
    EXPECT_EQ(Navigation()->curState->StateParams, nullptr);
    // Asking for the tab already open still starts the change lock, so a WaitChange is needed
    // before the next request here too.
    EXPECT_TRUE(Navigation()->IsTabChanging());
    // Index 4 is a popup's, never a screen's.
    WaitChange();
    Clear();
    Tessary::UIStateManager::Send(EventName::UI::OnChangeMenuTab, 4);
    EXPECT_EQ(Current(), typeid(UITabShopState));
    // Index 4 is turned away before anything happens: the popups stay open as well as the tab.
    EXPECT_EQ(spy->Count(EventName::ClearPopup), 0);
}

TEST_F(UINavigationStateTest, LockedAndUnreleasedTabsToastAndStayUnselected) {
    WaitChange();
    // Guards the premise: were the manager tab already unlocked, the tap below would change tabs
    // instead of toasting.
    ASSERT_FALSE(UnlockManager::In()->IsUnlock(UnlockType::Manager));
    EXPECT_TRUE(Tab(1, "Lock").Shown());
    EXPECT_FALSE(Tab(2, "Lock").Shown());
    Clear();
    Tab(1).Tap(*run.engine);
    EXPECT_EQ(Current(), typeid(UITabFactoryState));
    ASSERT_EQ(spy->toasts.size(), 1u);
    EXPECT_EQ(spy->toasts[0], UnlockManager::In()->GetUnlockGuideMessage(UnlockType::Manager));

    // Opened, the lock goes as the unlock is announced; a tab not released yet still only toasts.
    Open(UnlockType::Manager);
    Tessary::UIStateManager::Send(EventName::UI::UnlockContents, UnlockType::Manager);
    EXPECT_FALSE(Tab(1, "Lock").Shown());
    // Set after the unlock, so the toast that follows can come from this flag alone and not from
    // the lock.
    NavigationView()->Tab(1)->isDevNeed = true;
    Seconds(4.0);  // the first toast gone from over the menu
    Clear();
    Tab(1).Tap(*run.engine);
    EXPECT_EQ(Current(), typeid(UITabFactoryState));
    // Clear emptied the toast list, so a size of 1 means one toast for this tap.
    ASSERT_EQ(spy->toasts.size(), 1u);
    EXPECT_EQ(spy->toasts[0], "Coming soon!");
}

TEST_F(UINavigationStateTest, TheBoosterGaugeHidesWithoutTimeAndShowsTheChargeBehindTheTimeLeft) {
    auto* tab = dynamic_cast<UIBottomTabMain*>(NavigationView()->Tab(2));
    ASSERT_NE(tab, nullptr);
    UITabBooster* booster = tab->booster.get();
    ASSERT_NE(booster, nullptr);
    // Called directly while no booster time is left: the gauge is toggled off, both sliders are at
    // zero and the time text is empty.
    booster->OnRefresh();
    EXPECT_FALSE(booster->toggleGage->_toggle);
    EXPECT_FLOAT_EQ(booster->timeSliderFront->value(), 0.0f);
    EXPECT_FLOAT_EQ(booster->timeSliderBack->value(), 0.0f);
    EXPECT_EQ(booster->txtLeftTime->text(), "");

    const auto research = StatResearch::In();
    const int max = research->GetBoosterMaxTime(WorldType::Main);
    const int charge = research->GetBoosterChargeTime(WorldType::Main);
    // Leaves room for one charge below the maximum.
    ASSERT_GT(max, charge);
    User::data()->world()->ChargeAdBooster(WorldType::Main, charge, max);
    // Read back instead of taken as equal to charge, because time may already have passed since
    // charging.
    const int left = User::data()->world()->GetBoosterLeftSec(WorldType::Main);
    ASSERT_GE(left, 1);
    // Sent through the broadcaster and not called on the booster, so the check also covers that
    // the booster is listening.
    RaroroduVodize::Broadcaster<>::SendEvent(UITabBooster::REFRESH_EVENT);
    EXPECT_TRUE(booster->toggleGage->_toggle);
    // The front slider is the share of time left, the back one the share after one more charge.
    // With 30 seconds left, a charge of 30 and a maximum of 120 they stand at 0.25 and 0.5. The
    // division is done in double and then narrowed to float.
    EXPECT_FLOAT_EQ(booster->timeSliderFront->value(), static_cast<float>(left / static_cast<double>(max)));
    EXPECT_FLOAT_EQ(booster->timeSliderBack->value(),
                    static_cast<float>((left + charge) / static_cast<double>(max)));
    EXPECT_FALSE(booster->txtLeftTime->text().empty());
}

TEST_F(UINavigationStateTest, WithNoBoosterRunningTheRaisedBoosterButtonShowsItsArtAndNameAndOpensTheBooster) {
    Open(UnlockType::Booster);
    Tessary::UIStateManager::Send(EventName::UI::TabTransitionComplete);
    Frames(2);
    // Less than one second left counts as no booster running, which is the case this test is
    // about.
    ASSERT_LT(User::data()->world()->GetBoosterLeftSec(WorldType::Main), 1);
    EXPECT_TRUE(Tab(2, "Booster/Active").Shown());
    EXPECT_TRUE(Tab(2, "Booster/Active/Icon").Shown());
    EXPECT_EQ(Tab(2, "Booster/Active/Name").Text(), StringEx::ToLang("Lo_Tab_Booster"));
    EXPECT_FALSE(Tab(2, "Booster/Gauge").Shown()) << "no time to show";
    Clear();
    Tab(2, "Booster/Active").Tap(*run.engine);
    EXPECT_EQ(spy->Count(EventName::UI::OpenUIPopBooster), 1);

    // Off the factory tab the button goes with it.
    Tessary::UIStateManager::Send(EventName::ClearPopup);
    Open(UnlockType::Shop);
    WaitChange();
    Tab(0).Tap(*run.engine);
    ASSERT_EQ(Current(), typeid(UITabShopState));
    WaitChange();
    // Checked after the slide to the shop has ended, when the factory button is no longer the
    // raised one.
    EXPECT_FALSE(Tab(2, "Booster/Active").Shown());
}

// Follows the listener count through 1, 0 and back to 1. A frame that failed to unsubscribe on
// exit would leave 2 at the end, and a refresh would then reach a booster that has gone.
TEST_F(UINavigationStateTest, LeavingAndEnteringTheFrameAgainLeavesOneBoosterListener) {
    EXPECT_EQ(BoosterListeners(), 1u);
    LobbyFrame::Exit(UI());
    Frames(2);
    EXPECT_EQ(BoosterListeners(), 0u);
    // A round through an event world in between: its entry and exit must leave no listener behind
    // either.
    LobbyFrame::Enter(UI(), WorldType::GoldMine);
    Frames(2);
    LobbyFrame::Exit(UI());
    Frames(2);
    LobbyFrame::Enter(UI(), WorldType::Main);
    Frames(2);
    EXPECT_EQ(BoosterListeners(), 1u);
}

TEST_F(UINavigationStateTest, TheMenuHidesDuringTheGoldRush) {
    // The probe is made once and asked three times; Shown looks at the state of the bar at the
    // moment of the call.
    const testsupport::ScreenProbe bar("UIRootLobby/Canvas/UINavigationView/Bar");
    EXPECT_TRUE(bar.Shown());
    Tessary::UIStateManager::Send(EventName::World::OnMoveRush);
    EXPECT_FALSE(bar.Shown());
    Tessary::UIStateManager::Send(EventName::World::OnExitRush);
    EXPECT_TRUE(bar.Shown());
}

// The event world's buttons: the game tab starts the game, index 4 offers the main world; neither changes tab.
TEST_F(UINavigationStateTest, EventButtonsStartTheGameAndOfferTheMainWorld) {
    // The two buttons are built on a bare object outside the navigation bar, so the test calls
    // OnEnter itself to tell them their world.
    auto* object = platform::GameObject::Create("EventButtons");
    auto* game = object->AddComponent<UIBottomTabPachinko>();
    // Set before OnEnter and the clicks, since the button type together with the world decides
    // which unlock applies.
    game->bottomType = BottomType::Pachinko;
    game->OnEnter(WorldType::GoldMine);
    auto* goMain = object->AddComponent<UIBottomTabEnterMain>();
    goMain->OnEnter(WorldType::GoldMine);
    WaitChange();

    Clear();
    // The argument is the button's tab index, here 3, and 4 for the main world button below.
    game->OnClick(3);
    EXPECT_EQ(spy->Count(EventName::Event::OnOpenPachinkoGame), 0) << "locked: a toast instead";
    Open(UnlockType::Pachinko);
    game->OnClick(3);
    EXPECT_EQ(spy->Count(EventName::Event::OnOpenPachinkoGame), 1);
    goMain->OnClick(4);
    EXPECT_EQ(spy->Count(EventName::UI::OpenUIPopGoMain), 1);
    // Clear ran before the first click, so this zero covers all three clicks.
    EXPECT_EQ(spy->Count(EventName::UI::OnChangeMenuTab), 0);
}

// Needs no lobby fixture: the model is built from a world alone and answers with state classes,
// not with live tabs.
TEST(UINavigationModelTest, TheWorldPicksItsColumnOfTabStates) {
    const UINavigationModel main(WorldType::Main);
    EXPECT_EQ(main.GetState(2), Tessary::StateClass::Of<UITabFactoryState>());
    // The three event worlds share one column, so the same two expectations hold for each of them.
    for (WorldType world : {WorldType::GoldMine, WorldType::Galaxy, WorldType::DiamondMine}) {
        const UINavigationModel event(world);
        EXPECT_EQ(event.GetState(2), Tessary::StateClass::Of<UITabEventFactoryState>());
        EXPECT_EQ(event.GetState(4), Tessary::StateClass::Of<UITabEventGoMainState>());
    }
    // A world value without a column is refused in the constructor, so no model exists that could
    // answer for it.
    EXPECT_THROW(UINavigationModel(static_cast<WorldType>(7)), std::out_of_range);
    UITabManagerState other;
    // A state missing from the world's column yields 0, not a negative index or an exception.
    EXPECT_EQ(UINavigationModel(WorldType::GoldMine).FindTypeIndex(&other), 0) << "not an event tab";

    // One expected answer: the unlock that guards a button of this type in this world.
    struct Row {
        BottomType type;
        WorldType world;
        UnlockType unlock;
    };
    // The Pachinko rows show why the world is passed along: the same button needs no unlock in the
    // main world, PachinkoGalaxy in Galaxy and PachinkoDiamond in DiamondMine.
    for (const Row& row : {Row{BottomType::Main, WorldType::Main, UnlockType::None},
                           Row{BottomType::Lab, WorldType::Main, UnlockType::Lab},
                           Row{BottomType::Event, WorldType::Main, UnlockType::EventPass},
                           Row{BottomType::Pachinko, WorldType::Main, UnlockType::None},
                           Row{BottomType::Pachinko, WorldType::Galaxy, UnlockType::PachinkoGalaxy},
                           Row{BottomType::Pachinko, WorldType::DiamondMine, UnlockType::PachinkoDiamond}})
        EXPECT_EQ(TransitionBottomTypeToUnlockType(row.type, row.world), row.unlock) << static_cast<int>(row.type);
    // An unmapped button type throws and does not fall back to None, which would leave the button
    // open to everyone.
    EXPECT_THROW((void)TransitionBottomTypeToUnlockType(static_cast<BottomType>(9), WorldType::Main),
                 std::out_of_range);
}

}  // namespace
