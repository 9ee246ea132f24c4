/*
 * Checks that clearing a screen's popup stack closes everything on it, including popups nested
 * inside other popups and those locked against closing. Each popup and close callback writes to a
 * shared journal, which fixes the order: newest first, a child before its holder, and the callback
 * before the view exits. Afterwards the stack must be empty, unlinked and ready for use again.
 */
#include "Tessary/Popup/PopupStack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tessary/Popup/UIBasePopupContextExtention.h"
#include "Tessary/State/UIStateManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "tessary/popup/PopupScreenFixture.h"
#include "tessary/popup/TestPopup.h"
#include "tessary/state/BusFixture.h"

using namespace Tessary;
using namespace Tessary::UI;
using namespace poptest;
using Ext = UIBasePopupContextExtention;
using Lines = std::vector<std::string>;

namespace {

class PopupStackTest : public PopupScreenFixture {
protected:
    // The popup is opened on the given state, which may be the screen or another popup. The
    // callback captures the text by value because it runs long after this function has returned.
    TestPopState* Open(const std::string& text, UIState* on, bool locked = false) {
        TestPopParam* param = Ext::SetLockClose(TestPopParam::Create(text), locked);
        Ext::SetCloseCallback(param, [text] { poptest::Journal().push_back("closed:" + text); });
        return static_cast<TestPopState*>(on->AddPopup(StateClass::Of<TestPopState>(), SendParam::One(param)));
    }
};

TEST_F(PopupStackTest, ClearingAScreensPopupsExitsEachOnceNewestFirstAndLeavesTheStackEmpty) {
    TestPopState* bottom = Open("bottom", screen);
    // The child belongs to bottom and not to the screen, so the clear has to go down into bottom's
    // own stack.
    Open("child", bottom);
    TestPopState* locked = Open("locked", screen, true);
    TestPopState* top = Open("top", screen);
    // A close callback that asks for a new popup while the stack empties gets none.
    BaseUISubState* reopened = top;
    // Adds to the callback set by Open without replacing it, so "closed:top" is still recorded.
    Ext::AddCloseCallback(static_cast<TestPopParam*>(top->Model()->BaseParam),
                          [&] { reopened = screen->AddPopup(StateClass::Of<TestPopState>()); });
    poptest::Journal().clear();

    PopupStack::ClearPopupFSM(*screen);
    EXPECT_EQ(poptest::Journal(),
              (Lines{"closed:top", "view.exit:top destroyed", "closed:locked", "view.exit:locked destroyed",
                     "closed:child", "view.exit:child destroyed", "closed:bottom", "view.exit:bottom destroyed"}));
    EXPECT_EQ(reopened, nullptr);
    EXPECT_EQ(screen->CurPopup, nullptr);
    EXPECT_TRUE(screen->PopupFSM->CurrentStates.empty());
    // Clearing the popups must leave the screen itself running.
    EXPECT_TRUE(screen->IsActive);
    for (TestPopState* popup : {bottom, locked, top}) {
        // Links left behind would let a closed popup reach others that are gone from the stack.
        EXPECT_EQ(popup->Parent, nullptr);
        EXPECT_EQ(popup->PreState, nullptr);
        EXPECT_EQ(popup->NextState, nullptr);
    }

    // The screen's own exit afterwards finds nothing to close, and the screen opens popups again.
    poptest::Journal().clear();
    EXPECT_NE(Open("again", screen), nullptr);
    UIStateManager::Instance()->SetNextStateImmediately<OtherScreen>();
    // One exit for "again" and none for the older popups shows that no earlier popup was left to
    // be closed twice.
    EXPECT_EQ(poptest::Journal(), (Lines{"view.enter:again", "closed:again", "view.exit:again destroyed"}));
}

}  // namespace
