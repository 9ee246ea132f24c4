/*
 * Drives the loading overlay through showing, timed hiding and explicit hiding, and watches its
 * callbacks and the back key lock. Half-second frames stand in for waiting.
 */
#include "flow/UILoading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/UILoadingEx.h"
#include "scene/SceneChangeFixture.h"

using namespace scenetest;

namespace {

class UILoadingTest : public SceneChangeFixture {
protected:
    bool BackKeyLocked() const { return screen->IsGloablLockBackKey; }
};

TEST_F(UILoadingTest, ItHidesAfterItsLongestWaitInRealTimeEvenWhilePaused) {
    int hidden = 0;
    platform::Time::timeScale(0.0f);
    loading->Show(3.0f, [&] { ++hidden; });
    EXPECT_TRUE(loading->IsShown());
    EXPECT_TRUE(BackKeyLocked());

    // Five frames make 2.5 s, still short of 3; the sixth reaches it. Time scale is 0, so a timer
    // on game time would never end.
    engine->StepFrames(5, 0.5);
    EXPECT_TRUE(loading->IsShown());
    engine->StepFrame(0.5);
    EXPECT_FALSE(loading->IsShown());
    EXPECT_FALSE(BackKeyLocked());
    // Five more seconds show that the callback does not run twice.
    engine->StepFrames(10, 0.5);
    EXPECT_EQ(hidden, 1);
}

TEST_F(UILoadingTest, AHideBeforeTheLongestWaitCancelsTheTimer) {
    int hidden = 0;
    loading->Show(3.0f, [&] { ++hidden; });
    engine->StepFrames(2, 0.5);
    loading->Hide();
    EXPECT_EQ(hidden, 1);

    // Shown again without a longest wait, it stays: the first timer no longer runs.
    loading->Show(0.0f, nullptr);
    engine->StepFrames(20, 0.5);
    EXPECT_TRUE(loading->IsShown());
    EXPECT_EQ(hidden, 1);

    // A delayed hide replaces any timer.
    UILoadingEx::Hide(1.0f);
    engine->StepFrame(0.5);
    EXPECT_TRUE(loading->IsShown());
    engine->StepFrame(0.5);
    EXPECT_FALSE(loading->IsShown());
}

TEST_F(UILoadingTest, ASecondShowKeepsTheFirstCallersCallbackAndRunsItsOwnAfterIt) {
    std::vector<std::string> calls;
    UILoadingEx::Show(0.0f, [&] { calls.push_back("first"); });
    UILoadingEx::Show(2.0f, [&] { calls.push_back("second"); });
    // The first showing set no limit with 0, so the second one's 2 s end both.
    engine->StepFrames(4, 0.5);
    EXPECT_FALSE(loading->IsShown());
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));

    // A callback may show the overlay again; that showing stands.
    loading->Show(0.0f, [&] { loading->Show(0.0f, nullptr); });
    // The callback shows the overlay from inside Hide, so hiding must be finished before callbacks
    // run, or it would undo the new showing and its lock.
    loading->Hide();
    EXPECT_TRUE(loading->IsShown());
    EXPECT_TRUE(BackKeyLocked());
}

}  // namespace
