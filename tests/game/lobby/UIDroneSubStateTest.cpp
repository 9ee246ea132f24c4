/*
 * Follows the advert drone from its unlocking through the wait, the flight and the offer back into
 * its pool. Once unlocked, the sub-state waits out an interval and sends a drone; a tap opens an
 * offer that holds it in place, and either arriving or a watched advert pools it and starts the
 * next wait. Tests get a drone by stepping the whole interval or, sooner, by sending "DroneGen"
 * after Unlock. Time runs in quarter-second steps, a fifteenth of the frames the base fixture
 * would need.
 */
#include "ui/lobby/UIDroneSubState.h"

#include <gtest/gtest.h>

#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/Sound/SoundObject.h"
#include "Tessary/State/UIStateManager.h"
#include "game/lobby/LobbyRunFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "rules/UnlockManager.h"
#include "tables/Define.h"
#include "ui/lobby/LobbyFrame.h"
#include "ui/lobby/UIADDrone.h"
#include "ui/lobby/UIDroneSubStateView.h"
#include "ui/lobby/UIPopADDroneParam.h"
#include "ui/lobby/UIPopADDroneState.h"
#include "ui/lobby/UIPopupTable.h"

using namespace lobbytest;

namespace {

// The drone's offer as far as the drone sees it: open while it stands, its close callback run when it closes.
class DronePopup : public Tessary::BaseUISubState {
public:
    // The parameter marks the offer as open, and OnExit reports the closing through the same
    // object. It is dropped there before the base exit, so one opening runs the callback once.
    void OnEnter() override {
        BaseUISubState::OnEnter();
        if (Tessary::TryCast(StateParams, param) && param != nullptr) param->isOpened = true;
    }
    void OnExit() override {
        if (param != nullptr) param->OnExit();
        param = nullptr;
        BaseUISubState::OnExit();
    }
    UIPopADDroneParam* param = nullptr;
};

class UIDroneSubStateTest : public LobbyRunFixture {
protected:
    static constexpr double STEP = 0.25;
    static UIDroneSubState* Drones() { return UI()->GetSubState<UIDroneSubState>(); }
    // The sub-state's reference may still point to a drone that is back in the pool, so only an
    // active object counts as flying.
    static UIADDrone* Flying() {
        UIADDrone* drone = Drones()->drone.get();
        return drone != nullptr && drone->gameObject()->activeSelf() ? drone : nullptr;
    }
    static float Interval() { return Tables::Define::GetNumber("ADS_DRONE_INTERVAL"); }
    static float MoveTime() { return Tables::Define::GetNumber("ADS_DRONE_MOVETIME"); }
    // Rounds to whole steps: 1.5 seconds give 6 steps of 0.25. Other durations land on the nearest
    // step, at most an eighth of a second off.
    void Wait(double seconds) { run.engine->StepFrames(static_cast<int>(seconds / STEP + 0.5), STEP); }
    // A failed assertion leaves this helper before UnlockProcess, but it does not end the calling
    // test.
    static void Unlock() {
        ASSERT_TRUE(UnlockManager::In()->Unlock("Unlock_Drone_Ads"));
        UnlockManager::In()->UnlockProcess(UnlockType::DroneAD);
    }
};

TEST_F(UIDroneSubStateTest, ALockedDroneNeverFliesAndUnlockingStartsTheFirstWait) {
    // The wait below is the interval less one second, so a shorter interval would leave nothing to
    // wait.
    ASSERT_GT(Interval(), 1.0f);
    ASSERT_FALSE(UnlockManager::In()->IsUnlock(UnlockType::DroneAD)) << "a new player has no drone yet";
    Wait(Interval() + 5.0);
    EXPECT_EQ(Flying(), nullptr);
    EXPECT_FALSE(Drones()->IsWaiting());
    // A drone asked for while locked goes straight back to its pool.
    Tessary::UIStateManager::Send("DroneGen");
    EXPECT_EQ(Flying(), nullptr);

    Unlock();
    EXPECT_TRUE(Drones()->IsWaiting());
    // One second short of the interval nothing may fly yet. The next 1.5 seconds end half a second
    // past it, which leaves two steps of slack.
    Wait(Interval() - 1.0);
    EXPECT_EQ(Flying(), nullptr);
    Wait(1.5);
    UIADDrone* drone = Flying();
    ASSERT_NE(drone, nullptr);
    const UIDroneSubStateView* view = Drones()->View.get();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(drone->transform()->parent(), view->transform());
    // It flies from the start anchor's side towards the end anchor's, inside the height band.
    EXPECT_LT(drone->transform()->position().x, view->poses[3]->position().x);
    // The target's x is the end anchor's exactly, while its height may lie anywhere between
    // anchors 0 and 1, the lower one first.
    EXPECT_EQ(drone->targetPos.x, view->poses[3]->position().x);
    EXPECT_GE(drone->targetPos.y, view->poses[0]->position().y);
    EXPECT_LE(drone->targetPos.y, view->poses[1]->position().y);
    EXPECT_FALSE(drone->adKey.empty());
    EXPECT_NE(drone->_soundObj.get(), nullptr) << "the idle hum plays";
}

TEST_F(UIDroneSubStateTest, TheCrossingRunsOnRealTimeAndItsEndSchedulesTheNextDrone) {
    Unlock();
    Tessary::UIStateManager::Send("DroneGen");
    UIADDrone* drone = Flying();
    ASSERT_NE(drone, nullptr);
    const float startX = drone->transform()->position().x;
    // "DroneGen" while one flies sends no second one.
    Tessary::UIStateManager::Send("DroneGen");
    EXPECT_EQ(Flying(), drone);

    // At scale zero, scaled time stands still while the engine goes on stepping, so a drone moved
    // by scaled time would stay at startX.
    platform::Time::timeScale(0.0f);
    Wait(MoveTime() / 2.0);
    EXPECT_GT(drone->transform()->position().x, startX) << "a paused game does not hold the drone";
    Wait(MoveTime() / 2.0 + 1.0);
    // The scale is global, so it is put back before the next interval is waited out.
    platform::Time::timeScale(1.0f);
    EXPECT_EQ(Flying(), nullptr);
    EXPECT_FALSE(drone->gameObject()->activeSelf()) << "back in its pool";
    EXPECT_TRUE(Drones()->IsWaiting());
    Wait(Interval() + 1.0);
    EXPECT_NE(Flying(), nullptr);
}

TEST_F(UIDroneSubStateTest, ATappedDroneWaitsWhileItsOfferIsOpenAndFliesOnWhenItCloses) {
    Unlock();
    Tessary::UIStateManager::Send("DroneGen");
    UIADDrone* drone = Flying();
    ASSERT_NE(drone, nullptr);
    Wait(1.0);

    // The program's own offer holds the drone until its close button.
    testsupport::ScreenProbe::Of(*drone->_rect->gameObject()).Tap(*run.engine);
    ASSERT_EQ(Popups().size(), 1u);
    auto* shown = dynamic_cast<UIPopADDroneState*>(Popups()[0]);
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->View(), nullptr);
    const float held = drone->transform()->position().x;
    Wait(1.0);
    // Compared exactly, because a held drone must not move at all, not even by a fraction of a
    // step.
    EXPECT_EQ(drone->transform()->position().x, held);
    shown->View()->OnCloseSelf();
    Wait(1.0);
    EXPECT_GT(drone->transform()->position().x, held);
    EXPECT_TRUE(Popups().empty());

    // From here on the test's own popup opens under the same name, which gives access to the
    // parameter the drone passes along.
    UIPopupTable::Register<DronePopup>("UIPopADDroneState");
    testsupport::ScreenProbe::Of(*drone->_rect->gameObject()).Tap(*run.engine);
    ASSERT_EQ(Popups().size(), 1u);
    auto* offer = dynamic_cast<DronePopup*>(Popups()[0]);
    ASSERT_NE(offer, nullptr);
    ASSERT_NE(offer->param, nullptr);
    EXPECT_EQ(offer->param->drone.get(), drone);
    EXPECT_EQ(offer->param->adKey, drone->adKey);
    const float stopped = drone->transform()->position().x;
    Wait(2.0);
    EXPECT_EQ(drone->transform()->position().x, stopped);
    Tessary::UIStateManager::Send("ClosePopup");
    EXPECT_TRUE(Popups().empty());
    Wait(1.0);
    EXPECT_GT(drone->transform()->position().x, stopped);
}

TEST_F(UIDroneSubStateTest, AWatchedAdvertEndsTheFlightAndALateCloseReachesNoLaterDrone) {
    Unlock();
    UIPopupTable::Register<DronePopup>("UIPopADDroneState");
    Tessary::UIStateManager::Send("DroneGen");
    UIADDrone* drone = Flying();
    ASSERT_NE(drone, nullptr);
    testsupport::ScreenProbe::Of(*drone->_rect->gameObject()).Tap(*run.engine);
    auto* offer = dynamic_cast<DronePopup*>(Screen()->CurPopup);
    ASSERT_NE(offer, nullptr);
    // The reward was granted: the offer ends the flight.
    offer->param->drone->OnArriveDrone();
    // The offer's popup is still open here and stays so until the next drone is up, which is what
    // makes its close a late one.
    EXPECT_EQ(Flying(), nullptr);
    EXPECT_TRUE(Drones()->IsWaiting());
    EXPECT_EQ(offer->param->drone.get(), nullptr) << "the pooled drone is no longer this offer's";
    // A new flight from the same pooled object is not resumed or ended by the old offer.
    Tessary::UIStateManager::Send("DroneGen");
    ASSERT_NE(Flying(), nullptr);
    Tessary::UIStateManager::Send("ClosePopup");
    EXPECT_NE(Flying(), nullptr);
}

TEST_F(UIDroneSubStateTest, LeavingTheLobbyMidFlightPoolsTheDroneAndSilencesIt) {
    Unlock();
    Tessary::UIStateManager::Send("DroneGen");
    UIADDrone* drone = Flying();
    ASSERT_NE(drone, nullptr);
    // Held weakly because the sound object may be gone once the lobby is left. The check
    // afterwards accepts both a dead reference and a sound that is no longer counted.
    const platform::WeakRef<Tessary::SoundObject> hum = drone->_soundObj;
    ASSERT_NE(hum.get(), nullptr);
    ASSERT_TRUE(hum->isCounted());
    LobbyFrame::Exit(UI());
    EXPECT_FALSE(drone->gameObject()->activeSelf());
    EXPECT_FALSE(hum.get() != nullptr && hum->isCounted());
    EXPECT_EQ(UI()->GetSubState<UIDroneSubState>(), nullptr);
    // An interval plus a crossing gives a drone that was still scheduled the time to show itself.
    Wait(Interval() + MoveTime());
    EXPECT_FALSE(drone->gameObject()->activeSelf());
}

}  // namespace
