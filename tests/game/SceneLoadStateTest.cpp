#include "modes/SceneLoadState.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/LogCapture.h"
#include "platform/engine/Scene.h"
#include "scene/SceneChangeFixture.h"

using namespace scenetest;

namespace {

// Switches to the lobby's Ready state during a frame's update, as a mode change does, so the loader's clearing
// starts inside a frame.
class StarterState : public Tessary::BaseGameState {
public:
    void OnUpdate() override {
        if (!started) {
            started = true;
            Owner->SetNextStateImmediately<scenetest::LobbyReadyState>();
        }
    }
    bool started = false;
};

class SceneLoadStateTest : public SceneChangeFixture {};

TEST_F(SceneLoadStateTest, TheWaitAfterClearingMakesUpHalfASecondButIsNeverLongerThanATenth) {
    struct Case {
        float unload;
        float wait;
    };
    for (const Case c : {Case{0.45f, 0.05f}, Case{0.1f, 0.1f}, Case{0.6f, 0.0f}}) {
        SCOPED_TRACE(c.unload);
        game->SetNextStateImmediately<TitleState>();
        game->SetNextStateImmediately<StarterState>()->started = false;
        engine->StepFrame(0.01);  // the Ready state enters and asks for the clearing
        auto* ready = dynamic_cast<scenetest::LobbyReadyState*>(game->GetCurrentState());
        ASSERT_NE(ready, nullptr);
        SceneLoadState* loader = ready->loader;
        ASSERT_NE(loader, nullptr);
        // The clearing lands in the next frame, which the test makes as long as the unload should take.
        platform::Time::maximumDeltaTime(1.0f);
        engine->StepFrame(c.unload);
        platform::Time::maximumDeltaTime(1.0f / 3.0f);
        const float cleared = platform::Time::time();
        float started = -1.0f;
        for (int i = 0; i < 30 && started < 0.0f; ++i) {
            if (loader->AsyncState)
                started = platform::Time::time();
            else
                engine->StepFrame(0.01);
        }
        ASSERT_GE(started, 0.0f);
        EXPECT_GE(started - cleared, c.wait - 1e-4f);
        EXPECT_LE(started - cleared, c.wait + 0.01f + 1e-4f);

        // The data loads, the Ready state lets it activate, and the Run state follows.
        engine->StepFrames(10, 0.01);
        EXPECT_NE(dynamic_cast<scenetest::LobbyRunState*>(game->GetCurrentState()), nullptr);
        EXPECT_EQ(platform::SceneManager::GetActiveScene()->name(), "Lobby");
    }
}

TEST_F(SceneLoadStateTest, TheLoadHoldsAtNinetyPercentUntilTheReadyStateLetsTheSceneActivate) {
    // A loader nobody releases: added by hand, with no Ready state to call SetAfterLoading.
    auto* loader = game->AddSubStateImmediately<SceneLoadState>(
        Tessary::EventParam<>::Share(Tessary::EventParam<std::string, bool>("Lobby", true)));
    ASSERT_NE(loader, nullptr);
    EXPECT_TRUE(loader->IsAsyncLoad);
    EXPECT_EQ(loader->SceneName, "Lobby");
    engine->StepFrames(30, 0.02);
    ASSERT_NE(loader->AsyncState, nullptr);
    EXPECT_TRUE(loader->IsLoad);
    EXPECT_FALSE(loader->IsActiveScene());
    EXPECT_NE(platform::SceneManager::GetActiveScene()->name(), "Lobby");

    loader->SetAfterLoading();
    EXPECT_TRUE(loader->IsActiveScene());
    EXPECT_FALSE(loader->IsCompleted);
    engine->StepFrames(2, 0.02);
    EXPECT_TRUE(loader->IsCompleted);
    EXPECT_EQ(platform::SceneManager::GetActiveScene()->name(), "Lobby");

    // Leaving forgets the operation.
    game->RemoveSubStateImmediately(loader);
    EXPECT_EQ(loader->AsyncState, nullptr);
    EXPECT_FALSE(loader->IsCompleted);
    EXPECT_FALSE(loader->IsLoad);
}

TEST_F(SceneLoadStateTest, ASynchronousLoadCompletesInsideTheLoaderAndAFailedOneIsLoggedOnce) {
    auto* loader = game->AddSubStateImmediately<SceneLoadState>(
        Tessary::EventParam<>::Share(Tessary::EventParam<std::string, bool>("MiniGame", false)));
    engine->StepFrames(30, 0.02);
    EXPECT_TRUE(loader->IsCompleted);
    EXPECT_TRUE(loader->IsLoad);
    EXPECT_TRUE(loader->IsActiveScene());
    EXPECT_EQ(loader->AsyncState, nullptr);
    EXPECT_EQ(platform::SceneManager::GetActiveScene()->name(), "MiniGame");
    game->RemoveSubStateImmediately(loader);

    platform::LogCapture log;
    loader = game->AddSubStateImmediately<SceneLoadState>(
        Tessary::EventParam<>::Share(Tessary::EventParam<std::string, bool>("Nowhere", false)));
    engine->StepFrames(30, 0.02);
    EXPECT_TRUE(loader->IsFailed);
    EXPECT_FALSE(loader->IsCompleted);
    EXPECT_EQ(game->GetSubState<SceneLoadState>(), nullptr);  // it left by itself
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "TitleState could not load the scene 'Nowhere'"));
}

}  // namespace
