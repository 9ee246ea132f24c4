/*
 * Drives whole scene changes frame by frame and checks their order and timing. A delayed change
 * stops the world, closes the cover, switches the mode, lets the Ready state load its scene and
 * then opens the cover again. The tests watch this through the fixture's journal, the sound
 * snapshot, the animator and the current mode. Further cases cover a stopped time scale, a scene
 * that can't be loaded, a second change during a running one, and the immediate change that skips
 * cover and sound.
 */
#include "modes/GameSceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/LogCapture.h"
#include "platform/engine/Scene.h"
#include "scene/SceneChangeFixture.h"

using namespace scenetest;
using Lines = std::vector<std::string>;

namespace {

// Seconds per simulated frame. Events are noticed only at frame ends, so the time checks below
// allow for one or more of these.
constexpr double FRAME = 0.02;

class GameSceneManagerTest : public SceneChangeFixture {
protected:
    // Steps frames until the condition holds (at most `limit` seconds); answers the game time then, or -1.
    template <class Condition>
    float StepUntil(Condition condition, double limit = 10.0) {
        // The limit counts frames, 10 / 0.02 = 500 by default, so the loop ends even when game
        // time stands still. The condition is first tested after a step, so one that already holds
        // still costs a frame.
        for (int i = 0; i < static_cast<int>(limit / FRAME); ++i) {
            engine->StepFrame(FRAME);
            if (condition()) return platform::Time::time();
        }
        // No game time is negative, so callers can detect the timeout with a check for greater
        // than 0.
        return -1.0f;
    }
    template <class T>
    T* Current() const {
        // Null when the mode is in another state, which lets the same helper serve checks for
        // being in a state and for not being in it.
        return dynamic_cast<T*>(game->GetCurrentState());
    }
};

TEST_F(GameSceneManagerTest, AChangeStopsTheWorldClosesSwitchesAfterASecondAndOpensOnceTheSceneIsThere) {
    float closedAt = -1.0f;
    animator->AddClipEndListener([&](platform::Animator&, const platform::AnimatorStateInfo& info) {
        // Other clips end on this animator too, so the hash picks out the closing one.
        if (info.shortNameHash == platform::Animator::StringToHash(UITransition::FADE_OUT))
            closedAt = platform::Time::time();
    });
    float switchedAt = -1.0f;
    GameSceneManager::Instance()->ChangeScene<scenetest::LobbyReadyState>([&] {
        switchedAt = platform::Time::time();
        scenetest::Journal().push_back("changed");
    });

    // The world stops on the game bus first, the sound exits, the cover comes up; the mode stays for now.
    EXPECT_EQ(scenetest::Journal(), (Lines{"game:OnStopFacotry", "ui:OnStopFacotry"}));
    EXPECT_EQ(Snapshot(), SoundManager::SNAPSHOT_EXIT);
    EXPECT_TRUE(transition->gameObject()->activeSelf());
    EXPECT_NE(Current<TitleState>(), nullptr);
    EXPECT_TRUE(GameSceneManager::Instance()->IsChanging());

    ASSERT_GT(StepUntil([&] { return switchedAt >= 0.0f; }), 0.0f);
    // The end time is compared with the clip length directly, which holds because the change
    // begins at about game time zero.
    EXPECT_NEAR(closedAt, CLOSE_SECONDS, FRAME + 1e-4);
    EXPECT_GE(switchedAt - closedAt, GameSceneManager::SWITCH_DELAY - 1e-4);
    // The delay may run out in the middle of a frame and is then seen at its end, hence one FRAME
    // of slack. The 1e-4 absorbs float rounding.
    EXPECT_LE(switchedAt - closedAt, GameSceneManager::SWITCH_DELAY + FRAME + 1e-4);
    auto* ready = Current<scenetest::LobbyReadyState>();
    ASSERT_NE(ready, nullptr);
    // The callback comes after the new state's enter, so code in it can rely on the Ready state
    // being current.
    EXPECT_EQ(scenetest::Journal(), (Lines{"game:OnStopFacotry", "ui:OnStopFacotry", "Ready.enter", "changed"}));

    // Loaded: the Run state binds the lobby's root; the cover opens at the first poll more than half a second
    // after the Ready state last reported its scene not there.
    const float openedAt = StepUntil([&] { return Playing(UITransition::FADE_IN); });
    ASSERT_GT(openedAt, 0.0f);
    ASSERT_NE(Current<scenetest::LobbyRunState>(), nullptr);
    EXPECT_EQ(platform::SceneManager::GetActiveScene()->name(), "Lobby");
    EXPECT_NE(ui->GetRootLobby(), nullptr);
    const float afterLoad = openedAt - ready->loaderRemovedAt;
    EXPECT_GT(afterLoad, GameSceneManager::OPEN_DELAY);
    // The delay may pass just after a poll, so the opening can lag by one whole poll interval,
    // plus the frames in which the states hand over.
    EXPECT_LE(afterLoad, GameSceneManager::OPEN_DELAY + UITransition::WAIT_POLL + 2 * FRAME + 1e-4);
    EXPECT_EQ(Snapshot(), SoundManager::SNAPSHOT_UNPAUSED);
    EXPECT_FALSE(GameSceneManager::Instance()->IsChanging());

    // The open animation ends and the cover goes away; the persistent managers outlived the load.
    const float hiddenAt = StepUntil([&] { return !transition->gameObject()->activeSelf(); });
    EXPECT_NEAR(hiddenAt - openedAt, OPEN_SECONDS, FRAME + 1e-4);
    EXPECT_EQ(UIManager::Instance(), ui);
}

TEST_F(GameSceneManagerTest, WhileTheTimeScaleIsZeroTheTransitionStaysClosed) {
    GameSceneManager::Instance()->ChangeScene<scenetest::LobbyReadyState>();
    // At this point the mode has switched but the cover is still closed, so the freeze below falls
    // into the wait before opening.
    ASSERT_GT(StepUntil([&] { return Current<scenetest::LobbyRunState>() != nullptr; }), 0.0f);
    platform::Time::timeScale(0.0f);
    engine->StepFrames(200, FRAME);  // four seconds of real time
    // Four real seconds are far more than the opening delay, yet none of it has counted: the wait
    // runs on scaled game time.
    EXPECT_TRUE(Playing(UITransition::FADE_OUT));
    EXPECT_EQ(Snapshot(), SoundManager::SNAPSHOT_EXIT);

    platform::Time::timeScale(1.0f);
    EXPECT_GT(StepUntil([&] { return !transition->gameObject()->activeSelf(); }), 0.0f);
    EXPECT_EQ(Snapshot(), SoundManager::SNAPSHOT_UNPAUSED);
}

TEST_F(GameSceneManagerTest, AChangeToAnUnregisteredSceneLogsItsReadyStateOnceAndOpensAgain) {
    platform::LogCapture log;
    GameSceneManager::Instance()->ChangeScene<BrokenReadyState>();
    EXPECT_GT(StepUntil([&] { return !transition->gameObject()->activeSelf(); }), 0.0f);
    EXPECT_FALSE(GameSceneManager::Instance()->IsChanging());
    EXPECT_EQ(Snapshot(), SoundManager::SNAPSHOT_UNPAUSED);
    const auto& lines = log.Lines();
    // Counts the lines instead of asking whether one exists, because a loader that retried each
    // frame would log the same error again and again. A line must name both the state and the
    // scene to count.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const platform::LogLine& l) {
                                return l.level == platform::LogLevel::Error &&
                                       l.text.find("BrokenReadyState") != std::string::npos &&
                                       l.text.find("NoSuchScene") != std::string::npos;
                            }),
              1);
    // The failed loader left the sub-states, so the next change starts clean.
    EXPECT_EQ(game->GetSubState<SceneLoadState>(), nullptr);
    GameSceneManager::Instance()->ChangeScene<scenetest::LobbyReadyState>();
    EXPECT_GT(StepUntil([&] { return Current<scenetest::LobbyRunState>() != nullptr; }), 0.0f);
}

TEST_F(GameSceneManagerTest, ASecondChangeWhileOneRunsIsRefusedAndChangesNothing) {
    GameSceneManager::Instance()->ChangeScene<scenetest::LobbyReadyState>();
    // Drops the two stop entries of the first change, so whatever appears from here on was caused
    // by the second call.
    scenetest::Journal().clear();
    platform::LogCapture log;
    bool secondChanged = false;
    GameSceneManager::Instance()->ChangeScene<BrokenReadyState>([&] { secondChanged = true; });
    EXPECT_TRUE(scenetest::Journal().empty());  // no second stop of the world
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "refused"));

    ASSERT_GT(StepUntil([&] { return !transition->gameObject()->activeSelf(); }), 0.0f);
    EXPECT_NE(Current<scenetest::LobbyRunState>(), nullptr);
    // Still false after the first change has finished: a refused change is dropped together with
    // its callback, not queued for later.
    EXPECT_FALSE(secondChanged);
}

TEST_F(GameSceneManagerTest, AnImmediateChangeSwitchesInTheCallAndTouchesNoSoundOrTransition) {
    const std::string before = Snapshot();
    GameSceneManager::Instance()->ChangeSceneImmediately<scenetest::LobbyReadyState>();
    EXPECT_NE(Current<scenetest::LobbyReadyState>(), nullptr);
    EXPECT_EQ(scenetest::Journal(), (Lines{"Ready.enter"}));
    EXPECT_EQ(Snapshot(), before);
    EXPECT_FALSE(transition->gameObject()->activeSelf());
    // The cover being inactive isn't enough, since a trigger left set could still start the
    // closing animation later.
    EXPECT_FALSE(animator->IsTriggerSet(UITransition::FADE_OUT));
    EXPECT_FALSE(GameSceneManager::Instance()->IsChanging());
}

}  // namespace
