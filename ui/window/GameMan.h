#pragma once

#include <any>
#include <string>

#include "Tessary/Routine/SafeCoroutine.h"
#include "core/SingletonMono.h"
#include "kinds/SceneType.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Color.h"
#include "ui/window/GameManEvents.h"

namespace UserData {
class Dic;
}

// The older scene changer, kept beside the game's own: it loads scenes by their SceneType build index, fades
// the screen through UIFader, counts pauses and input locks, and announces changes through GameManEvents. The
// game changes scenes through GameSceneManager; this one serves the older window layer. Its settings and
// counters are static and start afresh with each engine.
class GameMan : public SingletonMono<GameMan> {
public:
    static constexpr int USER_SLEEPING_TIME = 1;
    static constexpr const char* GAMEPLAY_CLOCKKEY = "Play";

    SceneType PrevSceneType = SceneType::None;
    SceneType CurSceneType = SceneType::None;

    // Fade settings for the next change; every change ends by resetting them.
    static bool& fadeOff();
    static platform::Color& fadeColor();
    static float& fadeOutDuration();
    static float& fadeInDuration();
    static bool isDevMode();
    static void SetDevMode(bool isOn);
    static float lastTouchedTime();
    // For data that outlives scenes.
    static UserData::Dic& retainedData();

    // Each parameter is read once: reading clears it.
    std::any sceneParam();
    void sceneParam(std::any param) { _sceneParam = std::move(param); }
    void SetSceneParam(SceneType sceneType, std::any param);

    static void ChangeScene(SceneType sceneType, std::any param = {});
    static void ChangeSceneFast(SceneType sceneType, std::any param = {});
    void LoadSceneImmediately(SceneType sceneType);
    static void ProcessBeforeChangeScene();
    static void ProcessAfterChangeScene();
    static void ResetSceneFade();

    static void LockInputUI(bool isOn);
    static bool canvasLocked();
    static void canvasLocked(bool value);
    static int lockInputCount();
    static void lockInputCount(int value);

    static void PauseGamePlay(bool isOn);
    static void TurnOffGamePlay(bool isOn) { PauseGamePlay(isOn); }
    static void _PauseGamePlay(bool isOn) { (void)isOn; }
    void TogglePauseGamePlay();
    static void PauseGameAndLockInput(bool isOn);
    static bool pausedGamePlay();
    static void pausedGamePlay(bool value);
    static bool isUserSleeping();
    static void I(const std::string& str) { (void)str; }

    // True while a change routine or its loading routine runs.
    bool isChanging() const { return _changeScene.isRunning() || _loading; }

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    platform::Routine ChangeSceneCo(SceneType sceneType, std::any param);
    platform::Routine LoadSceneCo(SceneType sceneType);
    void OnEngineSceneLoaded(int buildIndex);
    void OnEngineSceneUnloaded(int buildIndex);

    std::any _sceneParam;
    Tessary::SafeCoroutine _changeScene;
    bool _isGamePaused = false;
    bool _loading = false;
    platform::SceneManager::ListenerId _loadedListener = 0;
    platform::SceneManager::ListenerId _unloadedListener = 0;
};
