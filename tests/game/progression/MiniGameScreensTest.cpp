/*
 * Follows the mini-game's popups from the starter through the countdown and the timed play to the
 * result and back to the lobby. The junk is a recorder, so nuts are supplied by messages or
 * written straight into the runtime data. Tests step game time by fixed amounts and compare texts,
 * bars and message counts at chosen moments, which ties them to the lengths of the animations.
 * Play must have succeeded before EndWith, since the play screen is what gives way to the result.
 */
#include <gtest/gtest.h>

#include <string>

#include "MiniGameRun.h"
#include "Tessary/Config/GameConfig.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/State/GameStateManager.h"
#include "flow/RuntimeDataManager.h"
#include "modes/GameSceneManager.h"
#include "modes/LobbyReadyState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Slider.h"
#include "ui/lobby/UICountText.h"
#include "ui/lobby/UIMiniGameCounter.h"
#include "ui/lobby/UIPopMiniGamePlayState.h"
#include "ui/lobby/UIPopMiniGameResultState.h"
#include "ui/lobby/UIPopMiniGameStarterState.h"
#include "ui/text/UIText.h"

using namespace progressiontest;

namespace {

// Ends with a slash so that a child's path can be appended directly.
constexpr const char* STARTER = "UIRootMiniGame/Popup/UIPopMiniGameStarter(Clone)/";

// The mini-game of the first world (a goal of 30 golden nuts), entered from the lobby.
class MiniGameScreensTest : public ProgressionRun {
protected:
    void SetUp() override {
        ProgressionRun::SetUp();
        ASSERT_TRUE(EnterMiniGame(run, "World_1_1"));
        ASSERT_TRUE(run.RunUntil([] { return Popup<UIPopMiniGameStarterState>() != nullptr; }));
        // The starter popup can be there while the scene change is still going on, so both are
        // awaited before a test touches the screen.
        ASSERT_TRUE(run.RunUntil([] { return !GameSceneManager::Instance()->IsChanging(); }));
        Step(1.0);  // the transition uncovers the screen
    }
    // Through the countdown into the play.
    UIPopMiniGamePlayView* Play() {
        // Calls the button's handler directly, without a tap. Gives null when the play doesn't
        // open within five seconds, which callers check before using the view.
        Popup<UIPopMiniGameStarterState>()->View()->OnBtnStart();
        if (!run.RunUntil([] { return Popup<UIPopMiniGamePlayState>() != nullptr; }, 5.0)) return nullptr;
        return Popup<UIPopMiniGamePlayState>()->View();
    }
    // The run ends with the nuts given: the result opens.
    UIPopMiniGameResultView* EndWith(int nuts) {
        // The count is set before the message because the result is built from it. The popup is
        // looked up without stepping a frame, so it has to open while the message is handled.
        RuntimeDataManager::In()->miniGameGoldNut = nuts;
        Tessary::UIStateManager::Send(EventName::MiniGame::OnGetMaxCount);
        auto* state = Popup<UIPopMiniGameResultState>();
        return state != nullptr ? state->View() : nullptr;
    }
};

}  // namespace

TEST_F(MiniGameScreensTest, TheStartButtonCountsThreeTwoOneStartThenThePlayOpens) {
    EXPECT_TRUE(Probe(std::string(STARTER) + "Starter/BtnStart").Shown());
    const testsupport::ScreenProbe count(std::string(STARTER) + "Counter/Count");
    EXPECT_FALSE(count.Shown());
    Probe(std::string(STARTER) + "Starter/BtnStart").Tap(*run.engine);
    EXPECT_FALSE(Probe(std::string(STARTER) + "Starter").Shown());
    // Each number stands for its appearing animation, then the next follows.
    std::vector<std::string> seen;
    ASSERT_TRUE(run.RunUntil([&] {
        // The text is sampled as the frames run and kept only when it differs from the last one,
        // so a number that stands for many frames is listed once.
        if (count.Shown() && (seen.empty() || seen.back() != count.Text())) seen.push_back(count.Text());
        return Popup<UIPopMiniGamePlayState>() != nullptr;
    }, 5.0));
    EXPECT_EQ(seen, (std::vector<std::string>{"3", "2", "1", "START!"}));
    EXPECT_EQ(Ear::Count(EventName::MiniGame::OnNextStartCounting), 4);
    EXPECT_EQ(Ear::Count(EventName::MiniGame::OnCompleteStartCounting), 1);
    // The expected gap is 3 * 0.8 = 2.4 s, three steps although four texts are shown.
    EXPECT_NEAR(Ear::At(EventName::MiniGame::OnCompleteStartCounting) - Ear::At(EventName::MiniGame::OnNextStartCounting),
                3 * 0.8, 0.1);  // a frame a step at most
    EXPECT_EQ(Popup<UIPopMiniGameStarterState>(), nullptr);
}

TEST_F(MiniGameScreensTest, TheTimerRunsOnGameTimeAndTheRunEndsOnceAfterTheEndOffset) {
    UIPopMiniGamePlayView* view = Play();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->txtNutCount->text(), "x 0 / 30");
    Tessary::UIStateManager::Send(EventName::World::OnArrivedSeqObject, 1);
    Tessary::UIStateManager::Send(EventName::World::OnArrivedSeqObject, 1);
    // Each message carries one nut, so two of them bring the count to 2.
    EXPECT_EQ(view->txtNutCount->text(), "x 2 / 30");

    Step(10.0);
    EXPECT_NEAR(view->tick, 10.0f, 0.05f);
    // Half the bar is left after 10 s, so a full run lasts 20 s.
    EXPECT_NEAR(view->timerBar->value(), 0.5f, 0.01f);
    // A stopped game holds the clock.
    platform::Time::timeScale(0.0f);
    // Five seconds pass while time is scaled to zero, and the tick must stay at 10.
    Step(5.0);
    EXPECT_NEAR(view->tick, 10.0f, 0.05f);
    platform::Time::timeScale(1.0f);

    // Brings the run to 20.1 s, just past its end: text and bar must stop at zero instead of going
    // below it.
    Step(10.1);
    EXPECT_EQ(view->txtTime->text(), "0.00s");
    EXPECT_FLOAT_EQ(view->timerBar->value(), 0.0f);
    // The time is up but the end has not been announced; it follows after a short offset, within
    // the next 1.5 s.
    EXPECT_EQ(Ear::Count(EventName::MiniGame::TimeOut), 0);
    Step(1.5);
    EXPECT_EQ(Ear::Count(EventName::MiniGame::TimeOut), 1);
    EXPECT_EQ(Popup<UIPopMiniGamePlayState>(), nullptr);
    EXPECT_NE(Popup<UIPopMiniGameResultState>(), nullptr);
    EXPECT_EQ(RecordingJunk::calls.back(), "timeout");
    // Two further seconds show that the expired timer doesn't announce the end again.
    Step(2.0);
    EXPECT_EQ(Ear::Count(EventName::MiniGame::TimeOut), 1);
}

TEST_F(MiniGameScreensTest, TheGoalEndsTheRunAtOnceAndAFullResultIsPerfect) {
    UIPopMiniGamePlayView* view = Play();
    ASSERT_NE(view, nullptr);
    Step(3.0);
    UIPopMiniGameResultView* result = EndWith(30);
    // Reaching the goal uses the same end message as running out of time, here without the offset,
    // as no frame was stepped in between.
    EXPECT_EQ(Ear::Count(EventName::MiniGame::TimeOut), 1);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->txtGoldenCount->text(), "x 0/30");
    Step(1.5);
    // The count takes a second, after a second's wait: half-way there.
    const int halfWay = std::stoi(result->txtGoldenCount->text().substr(2));
    // After 1.5 s the count is 0.5 s into its one second, so 15 of 30 is expected, with two either
    // way for frame steps.
    EXPECT_GE(halfWay, 13);
    EXPECT_LE(halfWay, 17);
    // 2.5 s in all, past the end of the count at 2 s.
    Step(1.0);
    EXPECT_EQ(result->txtGoldenCount->text(), "x 30/30");
    EXPECT_TRUE(result->perfect->activeSelf());
    EXPECT_FALSE(result->nonPerfact->activeSelf());
    // Taps wait for the effect.
    result->OnClickBtn();
    // The tap made during the effect is ignored: the effect goes on and no scene change begins.
    EXPECT_TRUE(result->isPlaying);
    EXPECT_FALSE(GameSceneManager::Instance()->IsChanging());
    Step(1.1);
    EXPECT_FALSE(result->isPlaying);
    EXPECT_TRUE(result->txtTouch->rt()->gameObject()->activeSelf());
    // The run was ended by the goal, so its timer must not add a second end message later.
    EXPECT_EQ(Ear::Count(EventName::MiniGame::TimeOut), 1);
}

TEST_F(MiniGameScreensTest, AShortResultCountsTheMissedNutsAndATapAfterItReturnsToTheLobby) {
    ASSERT_NE(Play(), nullptr);
    UIPopMiniGameResultView* result = EndWith(10);
    ASSERT_NE(result, nullptr);
    Step(2.5);
    EXPECT_EQ(result->txtGoldenCount->text(), "x 10/30");
    EXPECT_TRUE(result->nonPerfact->activeSelf());
    EXPECT_FALSE(result->perfect->activeSelf());
    Step(0.55);
    // 30 - 10 = 20 nuts are missing. The number is complete about 3 s in, while the effect is
    // still playing and taps are held back.
    EXPECT_EQ(result->txtMissingGoldNutCount->text(), "x 20");
    EXPECT_TRUE(result->isPlaying);
    Step(1.1);
    EXPECT_FALSE(result->isPlaying);

    // With the story skipped, the way back leads to the running lobby that the wait below looks
    // for.
    GameConfig::Instance()->SkipStory = true;
    result->OnClickBtn();
    // The second tap falls into the scene change started by the first and must not disturb it.
    result->OnClickBtn();
    EXPECT_TRUE(GameSceneManager::Instance()->IsChanging());
    ASSERT_TRUE(run.RunUntil([] { return Tessary::GameStateManager::Instance()->IsState<LobbyRunState>(); }));
    // The config is one shared instance, so the flag is put back for the tests that follow.
    GameConfig::Instance()->SkipStory = false;
}
