/*
 * Steps the engine through scene changes and checks what GameMan holds during and after them: the
 * scene parameter, the pause count, the input lock, the fade and the windows left open. The
 * fixture registers two empty scenes and a canvas that outlives loads, so the same canvas can be
 * asked before and after a change whether it takes input. ChangeScene needs frames to run before
 * it is done, while the results of ChangeSceneFast are checked straight after the call.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "Tessary/Window/AndroidBack.h"
#include "Tessary/Window/UIFader.h"
#include "WindowFixture.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "ui/window/GameMan.h"
#include "ui/window/UIGame.h"

namespace {

using namespace windowtest;
using Tessary::Window::UIFader;

class GameManTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        UIFader::RegisterTemplate();
        for (SceneType type : {SceneType::Lobby, SceneType::Game}) {
            // Name and build index both come from the enum value, so a scene can later be
            // unregistered by that name alone.
            platform::SceneManager::Register("Scene" + std::to_string(static_cast<int>(type)), static_cast<int>(type),
                                             [](platform::Scene&) {});
        }
        man = GameMan::In();
        // A canvas that survives scene loads, as the older layer's canvases do.
        platform::GameObject* object = platform::GameObject::CreateWith<platform::RectTransform>("UIGame");
        // Kept inactive until dontDestroyOnLoad is set, so the canvas first becomes active with
        // the flag already true.
        object->SetActive(false);
        object->AddComponent<platform::Canvas>();
        object->AddComponent<platform::CanvasGroup>();
        game = object->AddComponent<UIGame>();
        game->dontDestroyOnLoad = true;
        object->SetActive(true);
    }

    // Frames of 1/10 s until the change and its fades are over (at most 5 s).
    void RunChange() {
        // Waits on both flags, so a fade that outlasts the change is run out too. The cap ends the
        // loop silently, so a caller that cares must check the outcome itself.
        for (int i = 0; i < 50 && (man->isChanging() || UIFader::activated()); ++i) engine->StepFrame(0.1);
    }

    GameMan* man = nullptr;
    UIGame* game = nullptr;
};

TEST_F(GameManTest, TheSceneParameterIsReadOnce) {
    man->SetSceneParam(SceneType::Lobby, std::string("hello"));
    EXPECT_EQ(man->CurSceneType, SceneType::Lobby);
    // The first read hands the value over and empties it, so the next read gets an any that holds
    // nothing.
    EXPECT_EQ(std::any_cast<std::string>(man->sceneParam()), "hello");
    EXPECT_FALSE(man->sceneParam().has_value());
}

TEST_F(GameManTest, PausesAreCountedAndNeverGoBelowZero) {
    GameMan::PauseGamePlay(true);
    GameMan::PauseGamePlay(true);
    GameMan::PauseGamePlay(false);
    EXPECT_TRUE(GameMan::pausedGamePlay());
    GameMan::PauseGamePlay(false);
    EXPECT_FALSE(GameMan::pausedGamePlay());
    // The count has gone 1, 2, 1, 0. If this extra release took it to -1, the next pause would
    // only reach 0 and play would not read as paused.
    GameMan::PauseGamePlay(false);
    GameMan::PauseGamePlay(true);
    EXPECT_TRUE(GameMan::pausedGamePlay());  // the third release kept the count at 0
}

TEST_F(GameManTest, AChangeLocksInputUntilTheSceneLoadsAndFadesUnlessFadeOffForThatChangeOnly) {
    std::vector<std::pair<SceneType, SceneType>> changes;
    (void)GameManEvents::onSceneChange().Add([&](SceneType prev, SceneType next) { changes.emplace_back(prev, next); });
    GameMan::ChangeScene(SceneType::Lobby, 7);
    engine->StepFrame(0.1);  // the change waits one frame
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_TRUE(GameMan::canvasLocked());
    EXPECT_FALSE(UICanvas::GetInteractable("UIGame"));
    EXPECT_TRUE(UIFader::activated());
    RunChange();
    EXPECT_EQ(platform::SceneManager::GetActiveScene()->buildIndex(), static_cast<int>(SceneType::Lobby));
    EXPECT_FALSE(GameMan::canvasLocked());  // released by the scene-loaded notice
    EXPECT_TRUE(UICanvas::GetInteractable("UIGame"));
    EXPECT_EQ(GameMan::lockInputCount(), 0);
    EXPECT_FALSE(Tessary::Window::AndroidBack::locked());
    // The argument of ChangeScene is still there after the load, as an int; any_cast would throw
    // for another type.
    EXPECT_EQ(std::any_cast<int>(man->sceneParam()), 7);

    GameMan::fadeOff() = true;
    GameMan::ChangeScene(SceneType::Game);
    bool faded = false;
    // The i == 0 term guarantees one step even if isChanging is not yet true. The fader is sampled
    // after each step, because a fade seen only at the end could already be over.
    for (int i = 0; i < 50 && (i == 0 || man->isChanging()); ++i) {
        engine->StepFrame(0.1);
        faded = faded || UIFader::activated();
    }
    EXPECT_FALSE(faded);
    EXPECT_FALSE(GameMan::fadeOff());  // reset for the next change
    GameMan::ChangeScene(SceneType::Lobby);
    engine->StepFrame(0.1);
    EXPECT_TRUE(UIFader::activated());
    RunChange();
}

TEST_F(GameManTest, LeavingTheGameSceneClosesTheGameCanvasWindowsButConstantOnes) {
    ProbeWindow* plain = OpenProbe(game);
    ProbeWindow* constant = OpenProbe(game, UIOpt::Const);
    platform::WeakRef<ProbeWindow> watched = plain;
    GameMan::ChangeSceneFast(SceneType::Game);
    EXPECT_TRUE(watched);  // entering the game scene closes nothing
    GameMan::ChangeSceneFast(SceneType::Lobby);
    EXPECT_FALSE(watched);
    EXPECT_EQ(game->opened(), (std::vector<UIObject*>{constant}));
}

TEST_F(GameManTest, AChangeToAnUnknownSceneEndsAndGivesTheInputBack) {
    // Takes away the scene that SetUp registered for SceneType::Game, so the load finds nothing.
    // The input lock must still be released, or the canvas would stay dead to input.
    platform::SceneManager::Unregister("Scene4");
    GameMan::fadeOff() = true;
    GameMan::ChangeScene(SceneType::Game);
    RunChange();
    EXPECT_FALSE(man->isChanging());
    EXPECT_FALSE(GameMan::canvasLocked());
    EXPECT_TRUE(UICanvas::GetInteractable("UIGame"));
    EXPECT_FALSE(Tessary::Window::AndroidBack::locked());
}

TEST_F(GameManTest, TheUserCountsAsAwayASecondAfterStartUp) {
    EXPECT_FALSE(GameMan::isUserSleeping());
    // Five steps of 0.25 s make 1.25 s without input, just past the one-second limit.
    engine->StepFrames(5, 0.25);
    EXPECT_TRUE(GameMan::isUserSleeping());
}

}  // namespace
