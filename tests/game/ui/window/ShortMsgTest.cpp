/*
 * Opens the short message window through its parameter and follows it until it is gone. The window
 * depends on a canvas registered as "UIGame": without one, opening answers null. Times are read by
 * stepping the engine: full alpha at 1.5 s, fading at 1.75 s, destroyed by 2.0 s.
 */
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/text/UIText.h"
#include "ui/window/ShortMsg.h"
#include "ui/window/UIGame.h"

namespace {

using namespace windowtest;

class ShortMsgTest : public WindowTest {};

TEST_F(ShortMsgTest, ItStaysForItsTimeThenFadesAndClosesAndAViewDoesNotHideIt) {
    UIGame* game = MakeCanvas<UIGame>("UIGame");
    // A weak reference, because the message destroys itself during the test and is asked about
    // afterwards.
    platform::WeakRef<ShortMsg> msg = ShortMsg::Param::Open(ShortMsg::Set("Hello"));
    ASSERT_TRUE(msg);
    EXPECT_EQ(msg->textTitle->text(), "Hello");
    EXPECT_FALSE(msg->textSubtitle->gameObject()->activeSelf());  // no subtitle given
    (void)OpenProbe(game, UIOpt::View);
    EXPECT_TRUE(msg->gameObject()->activeSelf());

    Seconds(1.5);
    EXPECT_FLOAT_EQ(msg->cg->alpha(), 1.0f);
    Seconds(0.25);
    ASSERT_TRUE(msg);
    EXPECT_LT(msg->cg->alpha(), 1.0f);
    Seconds(0.25);
    EXPECT_FALSE(msg);
}

TEST_F(ShortMsgTest, ASubtitleShowsAndNoCanvasOpensNothing) {
    EXPECT_EQ(ShortMsg::Param::Open(ShortMsg::Set("a", "b")), nullptr);  // no "UIGame" yet
    MakeCanvas<UIGame>("UIGame");
    ShortMsg* msg = ShortMsg::Param::Open(ShortMsg::Set("a", "b"));
    ASSERT_NE(msg, nullptr);
    EXPECT_TRUE(msg->textSubtitle->gameObject()->activeSelf());
    EXPECT_EQ(msg->textSubtitle->text(), "b");
}

}  // namespace
