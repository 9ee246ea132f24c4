/*
 * Checks that lobby screens draw properly in hard cases: a huge amount in the money counter, and
 * the hire and manager tabs. Each test changes user or runtime data first, steps frames so the
 * interface catches up, and then reads the scene and the picture.
 */
#include <gtest/gtest.h>

#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "flow/RuntimeDataManager.h"
#include "kinds/BigsetKind.h"
#include "kinds/ShopTabType.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "rules/UnlockManager.h"
#include "support/ScreenPicture.h"
#include "support/ScreenProbe.h"
#include "support/WorldScreenTest.h"
#include "tables/TableUnlockData.h"
#include "tables/Unlock.h"
#include "ui/lobby/UIBigsetText.h"
#include "userdata/Bigset.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

constexpr const char* SCREEN_FIT_MONEY = "UIRootLobby/Canvas/UILobbyTopView/Bar/TopMoney";

// A new player's lobby, as the window draws it, for the screens whose texts and looks must keep inside their boxes.
class ScreenFitScreenTest : public testsupport::WorldScreenTest {
protected:
    void SetUp() override {
        WorldScreenTest::SetUp();
        // An ASSERT that fails in the base SetUp only returns from that function, so without this
        // check the engine would be stepped on a world that never came up.
        if (HasFatalFailure()) return;
        run.engine->StepFrames(60, FRAME);
    }
    // Unlocks the tab's feature before asking for the tab, with frames stepped after each so that
    // the change is taken in before the next step or the picture.
    void OpenTab(UnlockType unlock, int tab) {
        const auto* row = Tables::Unlock::Get(unlock);
        ASSERT_NE(row, nullptr);
        UnlockManager::In()->Unlock(row->Key());
        run.engine->StepFrames(30, FRAME);
        Tessary::UIStateManager::Send(EventName::UI::OnChangeMenuTab, tab);
        run.engine->StepFrames(60, FRAME);
    }
};

TEST_F(ScreenFitScreenTest, AHugeAmountOfMoneyStaysOnOneLineInItsCounter) {
    User::data()->bigset()->Set(BigsetKind::Money, Tessary::BigNum(9.9, "fxshrxy"));
    platform::GameObject* counter = testsupport::ScreenProbe(SCREEN_FIT_MONEY).object();
    ASSERT_NE(counter, nullptr);
    auto* money = counter->GetComponent<UIBigsetText>();
    ASSERT_NE(money, nullptr);
    // The amount was written straight into the user data, so the counter is told to read it again.
    money->Refresh();
    run.engine->StepFrames(60, FRAME);
    const testsupport::ScreenProbe value(std::string(SCREEN_FIT_MONEY) + "/Value");
    // "9.9" and its seven-letter unit make ten characters, so a short, stale amount would fail
    // here.
    EXPECT_GE(value.Text().size(), 9u) << value.Text();
    const auto* label = value.object()->GetComponent<platform::Label>();
    ASSERT_NE(label, nullptr);
    // Staying on one line is checked by the label's setting, not by measuring the drawn text.
    EXPECT_TRUE(label->shrinkToFit());
    const unsigned frame = testsupport::ScreenPicture::ManifestColour(testsupport::ScreenProbe(SCREEN_FIT_MONEY));
    EXPECT_TRUE(picture->ShowsGlyphs(value, frame)) << "the amount, written";
    picture->Save("top-bar-huge-money.png");
}

TEST_F(ScreenFitScreenTest, TheHireAndManagerTabsDraw) {
    // Chosen before the shop opens, so that the shop comes up on its hire page.
    RuntimeDataManager::In()->shopTabType(ShopTabType::Hire);
    OpenTab(UnlockType::Shop, 0);
    picture->Save("shop-hire.png");
    EXPECT_EQ(picture->MissingArtPixels(), 0);
    OpenTab(UnlockType::Manager, 1);
    picture->Save("manager-tab.png");
    EXPECT_EQ(picture->MissingArtPixels(), 0);
}

}  // namespace
