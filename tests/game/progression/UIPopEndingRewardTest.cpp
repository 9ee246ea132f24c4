/*
 * Follows the ending reward of 500 gems through a first claim, a second try in the same session
 * and a third after a restart, then opens another world's reward to see that it is still
 * claimable. The steps share one test because each relies on the claim made before it. The view's
 * grayToggler is on while the reward can be claimed and off once it is taken.
 */
#include <gtest/gtest.h>

#include "ProgressionRun.h"
#include "Tessary/Event/EventName.h"
#include "ui/progression/UIPopEndingRewardParam.h"
#include "ui/progression/UIPopEndingRewardState.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "userdata/Asset.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

using namespace progressiontest;

namespace {

constexpr const char* LAST = "World_5_11";

class UIPopEndingRewardTest : public ProgressionRun {
protected:
    UIPopEndingRewardView* Open(const char* worldKey) {
        Tessary::UIStateManager::Send(EventName::UI::OpenUIPopEndingReward, UIPopEndingRewardParam::Create(worldKey));
        Step(0.1);
        auto* state = Popup<UIPopEndingRewardState>();
        return state != nullptr ? state->View() : nullptr;
    }
    static int Gems() { return User::data()->asset()->Get(AssetKind::Gem); }
};

}  // namespace

TEST_F(UIPopEndingRewardTest, TheGemsAreGrantedOncePerWorldEvenAfterARestart) {
    UIPopEndingRewardView* view = Open(LAST);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->txtValue->text(), "500");
    EXPECT_TRUE(view->grayToggler->_toggle);
    const int before = Gems();
    view->OnBtnReciveReward();
    // No frame is stepped after the press, so the grant, the closing of the popup and the reward
    // page message must all happen within the call.
    EXPECT_EQ(Gems(), before + 500);
    EXPECT_EQ(Popup<UIPopEndingRewardState>(), nullptr);
    EXPECT_EQ(Ear::Count(EventName::UI::OpenUIRewardPage), 1);

    // Again: the grey look, and nothing more.
    Tessary::UIStateManager::Send(EventName::ClearPopup);
    Step(0.1);
    view = Open(LAST);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->grayToggler->_toggle);
    view->OnBtnReciveReward();
    EXPECT_EQ(Gems(), before + 500);

    // The mark is kept with the save; another world's reward is its own.
    run.Shutdown();
    run.Launch();
    ASSERT_TRUE(run.ReachRunningWorld());
    // The ear was added to the run that has just ended, so the new one needs its own.
    Listen();
    // Taken afresh after the restart, so the comparison covers only what this press changes.
    const int kept = Gems();
    view = Open(LAST);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->grayToggler->_toggle);
    view->OnBtnReciveReward();
    EXPECT_EQ(Gems(), kept);
    Tessary::UIStateManager::Send(EventName::ClearPopup);
    Step(0.1);
    view = Open("World_4_13");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->grayToggler->_toggle);
}
