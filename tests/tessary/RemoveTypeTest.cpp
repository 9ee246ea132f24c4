#include "Tessary/State/RemoveType.h"

#include <gtest/gtest.h>

#include "Tessary/State/BaseUIState.h"
#include "Tessary/State/BaseUISubState.h"
#include "Tessary/State/UIStateManager.h"
#include "platform/engine/LogCapture.h"
#include "tessary/state/BusFixture.h"

using namespace Tessary;

namespace {

struct Screen : BaseUIState {};
struct Plain : BaseUISubState {};
struct Other : BaseUISubState {};
struct Locked : BaseUISubState {
    bool IsLockClose() override { return true; }
    void OnBlockClosePopup() override { ++blocked; }
    int blocked = 0;
};

class RemoveTypeTest : public bustest::BusFixture {
protected:
    void SetUp() override {
        BusFixture::SetUp();
        screen = UIStateManager::Instance()->SetNextStateImmediately<Screen>();
    }
    template <class P>
    P* Open(UIState* on) {
        return static_cast<P*>(on->AddPopup(StateClass::Of<P>()));
    }
    Screen* screen = nullptr;
};

// Closing the top popup answers what happened, in flags: 0 nothing there, 1 closed, 3 a child of it closed,
// 6 a child of it refused, 4 it refused.
TEST_F(RemoveTypeTest, ClosingTheTopPopupAnswersWhatHappened) {
    EXPECT_EQ(screen->RemovePopup(true), RemoveType::Nothing);

    Open<Plain>(screen);
    EXPECT_EQ(screen->RemovePopup(true), RemoveType::Popup);
    EXPECT_EQ(screen->CurPopup, nullptr);

    Plain* holder = Open<Plain>(screen);
    Open<Plain>(holder);
    EXPECT_EQ(static_cast<int>(screen->RemovePopup(true)), 3);
    EXPECT_EQ(screen->CurPopup, holder);
    EXPECT_EQ(holder->CurPopup, nullptr);

    Locked* child = Open<Locked>(holder);
    EXPECT_EQ(static_cast<int>(screen->RemovePopup(true)), 6);
    EXPECT_EQ(holder->CurPopup, child);
    EXPECT_EQ(child->blocked, 1);

    screen->ClearPopup();  // stops at the holder, whose child refuses
    EXPECT_EQ(screen->CurPopup, holder);

    Locked* locked = Open<Locked>(screen);
    EXPECT_EQ(screen->RemovePopup(true), RemoveType::Block);
    EXPECT_EQ(screen->CurPopup, locked);
    EXPECT_EQ(locked->blocked, 1);
}

TEST_F(RemoveTypeTest, ClosingEverythingStopsAtALockClosedPopupAndClosingByClassAtNoMatch) {
    Plain* bottom = Open<Plain>(screen);
    Locked* locked = Open<Locked>(screen);
    Open<Plain>(screen);
    EXPECT_TRUE(HasFlag(screen->RemoveAllPopup(), RemoveType::Block));
    EXPECT_EQ(screen->CurPopup, locked);
    EXPECT_EQ(locked->PreState, bottom);

    // Open popups but none of that class: nothing closes and nothing is logged.
    platform::LogCapture log;
    EXPECT_EQ(screen->RemovePopup(platform::Type::Of<Other>(), true), RemoveType::Nothing);
    EXPECT_EQ(log.Lines().size(), 0u);
    // The last closing decides: the lower Plain closes, so the answer is Popup.
    EXPECT_EQ(screen->RemovePopup(platform::Type::Of<Plain>(), true), RemoveType::Popup);
    EXPECT_EQ(locked->PreState, nullptr);
}

}  // namespace
