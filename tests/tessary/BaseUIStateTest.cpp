/*
 * Drives a screen's popup stack and its back key handling by sending messages through
 * UIStateManager. Each test starts on a BaseScreen, opens popups over it, sends an event, then
 * checks the current popup, the links between neighbours and the lines written to the shared
 * journal. The journal is cleared just before a measured step, so that lines from the setup do not
 * count.
 */
#include "Tessary/State/BaseUIState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventParam.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/State/UIStateManager.h"
#include "platform/engine/Input.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/LogCapture.h"
#include "state/BusFixture.h"

using namespace Tessary;
using namespace bustest;
using Lines = std::vector<std::string>;

namespace {

// Journals the call made when there is no popup left to close, which the back key test counts.
struct BaseScreen : Listening<BaseUIState> {
    void OnNothingPopupToClose() override { bustest::Journal().push_back("Screen.nothingToClose"); }
};
struct BaseOtherScreen : Listening<BaseUIState> {};
struct PopupA : Listening<BaseUISubState> {};
struct PopupB : Listening<BaseUISubState> {};
// Refuses to close and journals each refusal, so a test can tell an attempted close from one that
// was never tried.
struct Locked : Listening<BaseUISubState> {
    bool IsLockClose() override { return true; }
    void OnBlockClosePopup() override { bustest::Journal().push_back("Locked.blocked"); }
};

class BaseUIStateTest : public BusFixture {
protected:
    void SetUp() override {
        BusFixture::SetUp();
        screen = UIStateManager::Instance()->SetNextStateImmediately<BaseScreen>();
    }
    // Adds to the screen's own stack, whichever popup is on top. A popup nested inside another
    // needs that popup's AddPopup instead.
    template <class P>
    BaseUISubState* Open() {
        return screen->AddPopup(StateClass::Of<P>());
    }

    BaseScreen* screen = nullptr;
};

TEST_F(BaseUIStateTest, ClosePopupReopensTheOneBelow) {
    BaseUISubState* a = Open<PopupA>();
    Open<PopupB>();
    // Opening the second popup deactivates the one below, so the later check for active proves a
    // real change.
    EXPECT_FALSE(a->IsActive);
    UIStateManager::Send(EventName::ClosePopup);
    EXPECT_EQ(screen->CurPopup, a);
    EXPECT_TRUE(a->IsActive);
    // The link to the closed popup must be gone as well, or the stack would still lead to it.
    EXPECT_EQ(a->NextState, nullptr);
}

TEST_F(BaseUIStateTest, ClearPopupStopsBeforeALockClosedPopupWhichClosePopupTries) {
    Open<PopupA>();
    BaseUISubState* locked = Open<Locked>();
    Open<PopupB>();
    bustest::Journal().clear();

    // Closing runs from the top down: PopupB exits, Locked halts the run, and PopupA stays open
    // beneath it although it has no lock.
    UIStateManager::Send(EventName::ClearPopup);
    EXPECT_EQ(screen->CurPopup, locked);
    // The popups hear it first, newest first; the screen's own line comes after its handling.
    EXPECT_EQ(bustest::Journal(), (Lines{"PopupB:ClearPopup", "Locked:ClearPopup", "PopupA:ClearPopup", "PopupB.exit",
                                "BaseScreen:ClearPopup"}));

    bustest::Journal().clear();
    // Unlike ClearPopup, this asks the locked popup itself to close, so OnBlockClosePopup runs
    // once and the popup stays.
    UIStateManager::Send(EventName::ClosePopup);
    EXPECT_EQ(screen->CurPopup, locked);
    EXPECT_EQ(std::count(bustest::Journal().begin(), bustest::Journal().end(), "Locked.blocked"), 1);
}

TEST_F(BaseUIStateTest, ClosePopupSelfClosesEveryPopupOfTheClassAndReactivatesTheNewTop) {
    // The stack is PopupA, PopupB, PopupA. Removing both PopupA entries takes one from each side
    // of PopupB, so both of its links must end null.
    Open<PopupA>();
    BaseUISubState* b = Open<PopupB>();
    Open<PopupA>();
    bustest::Journal().clear();
    UIStateManager::Send(EventName::ClosePopupSelf, platform::Type::Of<PopupA>());
    EXPECT_EQ(screen->CurPopup, b);
    EXPECT_EQ(b->PreState, nullptr);
    EXPECT_EQ(b->NextState, nullptr);
    EXPECT_TRUE(b->IsActive);  // so that it can open popups again
    EXPECT_EQ(std::count(bustest::Journal().begin(), bustest::Journal().end(), "PopupA.exit"), 2);

    UIStateManager::Send(EventName::ClosePopupSelf, std::string("not a type"));  // another shape: ignored
    EXPECT_EQ(screen->CurPopup, b);

    // The walk goes down into each popup's own stack too.
    UIStateManager::Send(EventName::ClosePopup);
    // The stack was emptied just above. It now holds PopupA and PopupB, with another PopupA inside
    // PopupB's own stack, and a single message must remove both.
    Open<PopupA>();
    b = Open<PopupB>();
    ASSERT_NE(b->AddPopup(StateClass::Of<PopupA>()), nullptr);
    UIStateManager::Send(EventName::ClosePopupSelf, platform::Type::Of<PopupA>());
    EXPECT_EQ(screen->CurPopup, b);
    EXPECT_EQ(b->CurPopup, nullptr);
    EXPECT_EQ(b->PreState, nullptr);

    // Closes PopupB, the last popup, so the next request finds no PopupA and must log the warning,
    // class name included.
    UIStateManager::Send(EventName::ClosePopup);
    platform::LogCapture log;
    UIStateManager::Send(EventName::ClosePopupSelf, platform::Type::Of<PopupA>());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning,
                             "특정 팝업을 닫으려고했는데 해당 팝업이 이미 닫혀있거나 없음. PopupA"));
}

TEST_F(BaseUIStateTest, TheBackKeyAsksTheTopPopupToCloseOrReportsNothingToClose) {
    BaseUISubState* seen = nullptr;
    BaseUISubState* a = Open<PopupA>();
    // The event carries the popup being asked to close; seen stays null unless the payload casts
    // to a popup pointer.
    static_cast<PopupA*>(a)->onEvent = [&](EventMessage* msg) {
        if (msg->Msg == EventName::OnCloseBackKey) TryCast(msg->InParams, seen);
    };
    // The key goes in through the input layer and the result is checked after a frame step. The
    // later checks send OnClickBackKey directly.
    platform::Input::FeedKey(platform::KeyCode::Escape, true);
    engine->StepFrame();
    EXPECT_EQ(seen, a);

    // With no popup left, a back click would reach OnNothingPopupToClose, so a count of zero shows
    // that the lock held it back.
    UIStateManager::Send(EventName::ClosePopup);
    bustest::Journal().clear();
    UIStateManager::Send(EventName::LockBackKey, true);
    UIStateManager::Send(EventName::OnClickBackKey);
    EXPECT_EQ(std::count(bustest::Journal().begin(), bustest::Journal().end(), "Screen.nothingToClose"), 0);
    UIStateManager::Send(EventName::LockBackKey, 7);  // another shape leaves the lock alone
    EXPECT_TRUE(screen->IsGloablLockBackKey);
    UIStateManager::Send(EventName::LockBackKey, false);
    UIStateManager::Send(EventName::OnClickBackKey);
    EXPECT_EQ(std::count(bustest::Journal().begin(), bustest::Journal().end(), "Screen.nothingToClose"), 1);

    // A screen set up again starts unlocked.
    UIStateManager::Send(EventName::LockBackKey, true);
    // Going to another screen and back returns the same BaseScreen object, so the lock must be
    // cleared on entry and not merely be absent from a new object.
    UIStateManager::Instance()->SetNextStateImmediately<BaseOtherScreen>();
    EXPECT_EQ(UIStateManager::Instance()->SetNextStateImmediately<BaseScreen>(), screen);
    EXPECT_FALSE(screen->IsGloablLockBackKey);
}

}  // namespace
