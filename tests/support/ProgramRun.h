#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Tessary/Config/GameConfig.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "devtools/DevtoolsSetup.h"
#include "modes/GameSetup.h"
#include "modes/SettingsAssetCheck.h"
#include "modes/LobbyRunState.h"
#include "modes/WorldState.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/StaticRegistries.h"
#include "platform/sdk/Reachability.h"
#include "platform/storage/SaveFile.h"
#include "ui/UITransition.h"
#include "rules/TutorialManager.h"
#include "ui/lobby/UIManager.h"
#include "services/UIPopInternetCheckState.h"
#include "services/UIPopInternetCheckView.h"
#include "services/UIPopTermsState.h"
#include "services/UIPopTermsView.h"
#include "support/SaveFolder.h"
#include "support/TempHome.h"

namespace testsupport {

// The game as the program starts it, on a manual clock, with a player folder of its own and a network that the
// test answers. Launch to Shutdown is one run of the process; launching again restarts on the same folder.
class ProgramRun {
public:
    explicit ProgramRun(double frameSeconds) : frame(frameSeconds) {}
    ~ProgramRun() { Shutdown(); }
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    // The program's whole registration, as app/main.cpp makes it; the scenes are not loaded yet.
    void Launch() {
        engine = std::make_unique<platform::Engine>();
        Tessary::SingletonRegistry::ResetAll();
        platform::Application::SetHome(home.folder);
        platform::SaveFile::SetFolder(saves.path());
        platform::Reachability::SetManual(true);
        // The last capture ends before the next begins, so each one puts back the sink it found.
        log.reset();
        log = std::make_unique<platform::LogCapture>();
        GameSetup::Register();
        DevtoolsSetup::Register();
        if (!playTutorials) GameConfig::Instance()->SkipTutorial = true;
        cannotStart = SettingsAssetCheck::Run();
    }
    // The program's end: the quit notices, then every registration let go, as when the process ends.
    void Shutdown() {
        if (engine) engine->SendApplicationQuit();
        log.reset();
        engine.reset();
        Tessary::SingletonRegistry::ResetAll();
        platform::StaticRegistries::ResetAll();
        platform::Reachability::SetManual(false);
    }

    void Step() {
        engine->StepFrame(frame);
        if (afterFrame) afterFrame(frame);
    }
    // Steps frames until the condition holds; false when it did not within the game seconds given.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 60.0) {
        const int frames = static_cast<int>(std::ceil(seconds / frame));
        for (int i = 0; i < frames; ++i) {
            if (condition()) return true;
            Step();
        }
        return condition();
    }

    // From "Intro": answers the title's connection check online (after `whenAsked`), agrees to the terms when they
    // are asked, and runs on until the main world stands in the lobby with its start finished and the scene
    // change's cover gone.
    bool ReachRunningWorld(const std::function<void()>& whenAsked = {}) {
        if (!platform::SceneManager::LoadScene("Intro")) return false;
        if (!RunUntil([] { return platform::Reachability::verificationCount() > 0; })) return false;
        if (whenAsked) whenAsked();
        platform::Reachability::Answer(platform::ReachabilityStatus::Verified);
        return RunIntoWorld();
    }
    // The same with the network never answering: each no-connection notice is closed when it shows.
    bool ReachRunningWorldOffline() {
        if (!platform::SceneManager::LoadScene("Intro")) return false;
        return RunIntoWorld();
    }

    const double frame;
    // Whether the tutorials play as for a real player. Off (the default), they count as played, so a new player's
    // world start is not held by the first tutorial waiting for its taps. On, the world counts as reached once it
    // runs with its start finished or waiting on a playing tutorial.
    bool playTutorials = false;
    // Runs after every frame, for a test that walks other clocks with the game's.
    std::function<void(double)> afterFrame;
    bool termsAsked = false;
    // What the program would stop with before its first scene (see SettingsAssetCheck).
    std::optional<std::string> cannotStart;
    int noticesClosed = 0;
    TempHome home;
    SaveFolder saves;
    std::unique_ptr<platform::Engine> engine;
    std::unique_ptr<platform::LogCapture> log;

private:
    // The scene change's cover, which takes every tap while it stands.
    static bool SceneCoverShown() {
        const UITransition* cover = UIManager::IsValid() ? UIManager::Instance()->Transition.get() : nullptr;
        return cover != nullptr && cover->gameObject()->activeInHierarchy();
    }
    bool RunIntoWorld() {
        const bool inLobby = RunUntil([this] {
            const Tessary::BaseUIState* screen = Tessary::UIStateManager::Instance()->GetCurState();
            auto* popup = screen != nullptr ? screen->CurPopup : nullptr;
            if (auto* terms = dynamic_cast<UIPopTermsState*>(popup)) {
                termsAsked = true;
                terms->View()->OnBtnConfirm();
            } else if (auto* notice = dynamic_cast<UIPopInternetCheckState*>(popup)) {
                ++noticesClosed;
                notice->View()->OnBtnClose();
            }
            return Tessary::GameStateManager::Instance()->IsState<LobbyRunState>();
        });
        return inLobby && RunUntil([this] {
                   const WorldState* world = Tessary::GameStateManager::Instance()->GetSubState<WorldState>();
                   const bool tutorial =
                       playTutorials && TutorialManager::HasInstance() && TutorialManager::In()->isPlaying;
                   return world != nullptr && world->state == WorldStateBase::State::run &&
                          (!world->worldStartHandler.IsRunning() || tutorial) && !SceneCoverShown();
               });
    }
};

}  // namespace testsupport
