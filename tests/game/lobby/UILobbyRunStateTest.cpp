/*
 * Checks the lobby's running state together with the UI manager: the sub-states that frame the
 * lobby, the back key, the root's objects, the count-up and the screen lock. The back key has an
 * order of answers: a running tutorial swallows it, an open popup takes it, the gold rush is left
 * by it, and otherwise it asks whether to quit. Tests select an answer by setting the flags of the
 * tutorial and the rush by hand, and put them back before the next press.
 */
#include "ui/lobby/UILobbyRunState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>
#include <vector>

#include "Tessary/FSM/StateClass.h"
#include "flow/RuntimeDataManager.h"
#include "game/lobby/LobbyRunFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/KeyCode.h"
#include "rules/TutorialManager.h"
#include "rules/TutorialNeighbours.h"
#include "rules/UITutorialState.h"
#include "ui/UIPopConfirmYesOrNoState.h"
#include "ui/UIToastState.h"
#include "ui/lobby/LobbyFrame.h"
#include "ui/lobby/UIDroneSubState.h"
#include "ui/lobby/UILobbyTopState.h"
#include "ui/lobby/UIManager.h"
#include "ui/lobby/UINavigationState.h"
#include "ui/lobby/UIPopupTable.h"
#include "ui/lobby/UIRootLobby.h"
#include "ui/text/UIText.h"

using namespace lobbytest;

namespace {

class UILobbyRunStateTest : public LobbyRunFixture {
protected:
    // The typeid of the dereferenced pointer is that of the object's real class, so the list shows
    // which classes run and in what order.
    static std::vector<const std::type_info*> SubStates() {
        std::vector<const std::type_info*> kinds;
        for (const auto* state : UI()->SubFSM->CurrentStates) kinds.push_back(&typeid(*state));
        return kinds;
    }
    // Press and release get a frame each, so the next call is a new press and not a key still held
    // down.
    void BackKey() {
        platform::Input::FeedKey(platform::KeyCode::Escape, true);
        Frames(1);
        platform::Input::FeedKey(platform::KeyCode::Escape, false);
        Frames(1);
    }
};

// A stand-in for the gold rush's screen, which takes the back key while the player is inside the rush.
class RushState : public Tessary::BaseUISubState {};

TEST_F(UILobbyRunStateTest, TheLobbyFrameIsAddedInItsOrderAndLeftWithTheLobby) {
    ASSERT_NE(dynamic_cast<UILobbyRunState*>(Screen()), nullptr);
    const std::vector<const std::type_info*> frame = {&typeid(UIToastState), &typeid(UILobbyTopState),
                                                      &typeid(UINavigationState), &typeid(UITutorialState),
                                                      &typeid(UIDroneSubState)};
    std::vector<const std::type_info*> seen;
    // Other sub-states may stand in between, so they are filtered out and only the order among the
    // wanted five is compared.
    for (const std::type_info* kind : SubStates()) {
        for (const std::type_info* wanted : frame)
            if (*kind == *wanted) seen.push_back(kind);
    }
    // Has to be fatal: with one of the five absent, the loop below would read past the end of
    // seen.
    ASSERT_EQ(seen.size(), frame.size());
    for (size_t i = 0; i < frame.size(); ++i) EXPECT_EQ(*seen[i], *frame[i]) << i;
    // The top bar was handed the main world.
    EXPECT_EQ(UI()->GetSubState<UILobbyTopState>()->Model.wType, WorldType::Main);

    LobbyFrame::Exit(UI());
    for (const std::type_info* kind : SubStates()) {
        for (const std::type_info* wanted : frame) EXPECT_NE(*kind, *wanted) << wanted->name();
    }
}

TEST_F(UILobbyRunStateTest, TheBackKeyWithNothingOpenWaitsOutATutorialLeavesTheRushOrAsksToQuit) {
    ASSERT_TRUE(Popups().empty());
    // During a tutorial: nothing.
    TutorialManager::In()->isPlaying = true;
    BackKey();
    EXPECT_TRUE(Popups().empty());
    TutorialManager::In()->isPlaying = false;

    // Inside the gold rush: the rush is left, without a question.
    UIPopupTable::Register<RushState>("UIGoldRushState");
    ASSERT_NE(UI()->AddSubStateImmediately<RushState>(), nullptr);
    // The sub-state and the flag are set up separately, because adding the screen by hand does not
    // go through the usual way into the rush.
    RuntimeDataManager::In()->isEnterRush = true;
    BackKey();
    Frames(1);
    EXPECT_EQ(UI()->GetSubState<RushState>(), nullptr);
    EXPECT_TRUE(Popups().empty());
    // Reset by hand, so the next press gets to the quit question and not to the rush again.
    RuntimeDataManager::In()->isEnterRush = false;

    // Otherwise the quit question; confirming it quits.
    BackKey();
    ASSERT_EQ(Popups().size(), 1u);
    auto* question = dynamic_cast<UI::UIPopConfirmYesOrNoState*>(Popups()[0]);
    ASSERT_NE(question, nullptr);
    ASSERT_NE(question->View(), nullptr);
    EXPECT_EQ(question->View()->contents->text(), "Do you want to quit the game?");
    // Read before and after the confirmation, so that neither opening the question nor a flag
    // already set can pass for the player's answer.
    EXPECT_FALSE(platform::Application::isQuitRequested());
    question->View()->OnBtnConfirm();
    EXPECT_TRUE(Popups().empty());
    EXPECT_TRUE(platform::Application::isQuitRequested());
}

TEST_F(UILobbyRunStateTest, TheBackKeyClosesTheQuitQuestionWithoutQuitting) {
    BackKey();
    ASSERT_EQ(Popups().size(), 1u);
    // The same key does both: the first press finds nothing open and asks, the second finds the
    // question and takes it away.
    BackKey();
    EXPECT_TRUE(Popups().empty());
    EXPECT_FALSE(platform::Application::isQuitRequested());
}

TEST_F(UILobbyRunStateTest, TheManagerAnswersTheLobbyRootsObjects) {
    UIManager* ui = UIManager::Instance();
    const UIRootLobby* root = ui->GetRootLobby();
    ASSERT_NE(root, nullptr);
    EXPECT_NE(ui->UILobbyTopView(), nullptr);
    EXPECT_NE(ui->UINavigationView(), nullptr);
    EXPECT_NE(ui->hudHolder(), nullptr);
    EXPECT_NE(ui->GetRushTransform(), nullptr);
    EXPECT_EQ(ui->GetCurrentTabIndex(), 2) << "the factory tab";
    EXPECT_EQ(ui->TutorialView(), root->tutorialView.get());
    EXPECT_EQ(TutorialNeighbours::view(), root->tutorialView.get());
    // The five tab screens; an index outside them is reported.
    for (int i = 0; i < UIRootLobby::TAB_COUNT; ++i) EXPECT_NE(ui->GetLobbyTabView(i), nullptr) << i;
    // One index past the last tab and one below the first both give null, and the line for 5 must
    // be logged exactly once.
    EXPECT_EQ(ui->GetLobbyTabView(5), nullptr);
    EXPECT_EQ(ui->GetLobbyTabView(-1), nullptr);
    EXPECT_EQ(Count("No lobby tab view 5"), 1) << Said();
}

TEST_F(UILobbyRunStateTest, ACountUpReportsEveryValueAndAFallingOneItsEndAtOnce) {
    platform::Tweener tween;
    std::vector<int> seen;
    // From 10 down to 5 nothing is animated: the callback has run once, with 5, before a single
    // frame is stepped.
    UIManager::TweenGoods(tween, 10, 5, [&](int v) { seen.push_back(v); }, 1.0f);
    EXPECT_EQ(seen, std::vector<int>{5});
    seen.clear();
    UIManager::TweenGoods(tween, 0, 100, [&](int v) { seen.push_back(v); }, 1.0f);
    // These are 66 frames for a tween of one second, so it has surely ended. More than ten reports
    // is a loose bound that still rules out a jump straight to 100.
    Seconds(1.1);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 100);
    EXPECT_GT(seen.size(), 10u);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    // The kept tween counts again between new ends.
    seen.clear();
    // The third use of the same Tweener. Its second is over when it is checked, so being active
    // means it was kept for another count and not thrown away at its end.
    UIManager::TweenGoods(tween, 100, 200, [&](int) {}, 1.0f);
    Seconds(1.1);
    EXPECT_TRUE(tween.IsActive());
}

TEST_F(UILobbyRunStateTest, ATapUnderTheScreenLockReachesNothing) {
    int opened = 0;
    UIPopupTable::Register<TestPopup>("UIPopUserInfoState");
    const testsupport::ScreenProbe gem = Counter("TopGem");
    ASSERT_TRUE(gem.Shown());
    // The same tap is made twice, locked and unlocked. The popup opened by the second shows that
    // the first missed because of the lock and not because of its position.
    UIManager::Instance()->ToggleScrenLock(true);
    gem.Tap(*run.engine);
    opened += static_cast<int>(Popups().size());
    EXPECT_EQ(opened, 0);
    UIManager::Instance()->ToggleScrenLock(false);
    gem.Tap(*run.engine);
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_NE(dynamic_cast<TestPopup*>(Popups()[0]), nullptr);
}

}  // namespace
