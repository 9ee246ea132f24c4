/*
 * Builds the managers and a few small mode states with which tests can run a scene change from
 * start to end. A ready state adds a SceneLoadState, polls it on each update, removes it once the
 * scene is active and completed, and then enters its run state, which reports the scene as loaded.
 * The states and the UI screen write to one shared journal, so a test can check the order of
 * events across both buses. SetUp registers the scenes first, then builds the UI and sound
 * managers, and enters the title state and the screen last.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventParam.h"
#include "Tessary/Sound/SoundPlayer.h"
#include "Tessary/State/BaseGameState.h"
#include "Tessary/State/BaseUIState.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "modes/GameSceneManager.h"
#include "modes/ISceneLoadable.h"
#include "modes/SceneLoadState.h"
#include "kinds/SceneType.h"
#include "flow/SoundManager.h"
#include "flow/UILoading.h"
#include "ui/UITransition.h"
#include "platform/audio/AudioMixer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/FreshEngineTest.h"
#include "support/TempHome.h"
#include "ui/lobby/UIManager.h"
#include "ui/lobby/UIRootLobby.h"
#include "ui/lobby/UIRootMiniGame.h"

namespace scenetest {

// What the two buses delivered and when the mode states moved, in order.
inline std::vector<std::string>& Journal() {
    // A single list for every source file that includes this header, as the function is inline. It
    // lives until the program ends, so the fixture empties it around each test.
    static std::vector<std::string> lines;
    return lines;
}

// A mode whose scene is already there (the title, say): it notes the world being stopped.
class TitleState : public Tessary::BaseGameState {
public:
    // The prefix tells the buses apart: the same message reads "game:" here and "ui:" when the
    // screen gets it.
    void OnEvent(Tessary::EventMessage* msg) override { Journal().push_back("game:" + msg->Msg); }
};

// The end of a change to the lobby. It journals its entry before it reports the scene and sends
// the completion message, so that line comes ahead of whatever the message causes.
class LobbyRunState : public Tessary::BaseGameState {
public:
    void OnEnter() override {
        Journal().push_back("LobbyRun.enter");
        GameSceneManager::Instance()->OnSceneLoaded(SceneType::Lobby);
        Tessary::UIStateManager::Send(EventName::UI::OnSceneLoadComplete);
    }
};

// A Ready state as the game modes write it: it adds the loader, lets the scene activate once its data is loaded,
// and when the scene is active removes the loader and switches to its Run state.
class ReadyState : public Tessary::BaseGameState, public ISceneLoadable {
public:
    // Must match a name registered with the platform's SceneManager for the load to succeed.
    virtual std::string SceneName() const = 0;
    // Called as the very last step of OnUpdate, because an override may replace this state; no
    // member is touched after it.
    virtual void EnterRun() = 0;

    void OnEnter() override {
        Journal().push_back("Ready.enter");
        // The owner holds the loader as its sub state; the pointer kept here is borrowed and also
        // tells OnUpdate that a load is under way.
        loader = Owner->AddSubState<SceneLoadState>(
            Tessary::EventParam<>::Share(Tessary::EventParam<std::string>(SceneName())));
    }
    // Passes through three phases over several updates: while the scene is not active it keeps
    // allowing activation, then it waits for the loader to complete, then it finishes once. The
    // null loader turns later updates into no-ops.
    void OnUpdate() override {
        if (loader == nullptr) return;
        if (!loader->IsActiveScene()) {
            loader->SetAfterLoading();
            return;
        }
        if (!loader->IsCompleted) return;
        // The pointer is cleared right after the removal so that it is not used again, and the
        // collection runs before the run state is entered.
        Owner->RemoveSubStateImmediately(loader);
        loader = nullptr;
        // Taken at the moment of removal, so a test can compare it with the times of other steps,
        // such as the transition's.
        loaderRemovedAt = platform::Time::time();
        (void)platform::Resources::CollectGarbage();
        EnterRun();
    }
    // False from OnEnter until the loader is removed, so whoever waits on it is held until just
    // before the run state is entered.
    bool IsSceneLoaded() override { return loader == nullptr; }

    // Null before OnEnter and again after the removal.
    SceneLoadState* loader = nullptr;
    // Negative until the loader has been removed, which no real time can be.
    float loaderRemovedAt = -1.0f;
};

// Takes the path that succeeds: "Lobby" is one of the names SetUp registers.
class LobbyReadyState : public ReadyState {
public:
    std::string SceneName() const override { return "Lobby"; }
    void EnterRun() override { Owner->SetNextStateImmediately<LobbyRunState>(); }
};

// Its scene was never registered.
class BrokenReadyState : public ReadyState {
public:
    // SetUp registers Title, Lobby and MiniGame, so a load of this name finds no scene.
    std::string SceneName() const override { return "NoSuchScene"; }
    void EnterRun() override {}
};

// The screen on the UI bus; it notes what it gets after the base handling.
class Screen : public Tessary::BaseUIState {
public:
    void OnEvent(Tessary::EventMessage* msg) override {
        BaseUIState::OnEvent(msg);
        Journal().push_back("ui:" + msg->Msg);
    }
};

// The first scene's persistent managers: the UI manager with its transition, loading overlay and screen lock,
// and the sound manager with its player; the modes' scenes are registered under their build indices.
class SceneChangeFixture : public testsupport::FreshEngineTest {
protected:
    // Given to the transition's controller, so tests can step time by known lengths for closing
    // and opening.
    static constexpr float CLOSE_SECONDS = 0.5f;
    static constexpr float OPEN_SECONDS = 0.5f;

    void SetUp() override {
        FreshEngineTest::SetUp();
        Journal().clear();
        platform::Resources::Reset();
        // Each scene is registered under its SceneType value as build index. The callback creates
        // the scene's UI root when the scene is built, not here.
        platform::SceneManager::Register("Title", static_cast<int>(SceneType::Title), [](platform::Scene&) {
            platform::GameObject::Create("UIRoot")->AddComponent<UIRootBase>();
        });
        platform::SceneManager::Register("Lobby", static_cast<int>(SceneType::Lobby), [](platform::Scene&) {
            platform::GameObject::Create("UIRootLobby")->AddComponent<UIRootLobby>();
        });
        platform::SceneManager::Register("MiniGame", static_cast<int>(SceneType::MiniGame), [](platform::Scene&) {
            platform::GameObject::Create("UIRootMiniGame")->AddComponent<UIRootMiniGame>();
        });
        BuildUIManager();
        BuildSoundManager();
        game = Tessary::GameStateManager::Instance();
        game->SetNextStateImmediately<TitleState>();
        screen = Tessary::UIStateManager::Instance()->SetNextStateImmediately<Screen>();
        // The second clear drops what entering the states may have written, so a test begins with
        // an empty journal.
        Journal().clear();
    }
    void TearDown() override {
        // Puts the frame time limit back to a third of a second, so a test that changed it does
        // not affect the next one.
        platform::Time::maximumDeltaTime(1.0f / 3.0f);
        FreshEngineTest::TearDown();
        platform::Resources::Reset();
        Journal().clear();
    }

    // Creates the transition, loading overlay and screen lock under one root and links them to the
    // manager by hand. All three covers start hidden.
    void BuildUIManager() {
        auto* root = platform::GameObject::Create("UIManager");
        ui = root->AddComponent<UIManager>();

        auto* cover = platform::GameObject::Create("Transition");
        cover->transform()->SetParent(root->transform(), false);
        animator = cover->AddComponent<platform::Animator>();
        animator->runtimeAnimatorController(UITransition::MakeController(CLOSE_SECONDS, OPEN_SECONDS));
        transition = cover->AddComponent<UITransition>();
        transition->anim = animator;
        cover->SetActive(false);
        ui->Transition = transition;

        auto* loadingObject = platform::GameObject::Create("Loading");
        loadingObject->transform()->SetParent(root->transform(), false);
        loading = loadingObject->AddComponent<UILoading>();
        auto* overlay = platform::GameObject::Create("Overlay");
        overlay->transform()->SetParent(loadingObject->transform(), false);
        overlay->AddComponent<platform::Image>();
        // Just the overlay child is switched off; the object that carries UILoading stays active,
        // so the component can show the child later.
        overlay->SetActive(false);
        loading->objLoading = overlay;
        ui->Loading = loading;

        auto* lock = platform::GameObject::Create("ScreenLock");
        lock->transform()->SetParent(root->transform(), false);
        lock->AddComponent<platform::Image>();
        lock->SetActive(false);
        ui->ScreenLock = lock;
    }
    // The player is never assigned here, so SoundManager finds it by itself; the child is
    // therefore in place before the manager is added. The snapshot is set after Initialize because
    // it needs the mixers.
    void BuildSoundManager() {
        auto* root = platform::GameObject::Create("SoundManager");
        auto* child = platform::GameObject::Create("SoundPlayer");
        child->transform()->SetParent(root->transform(), false);
        child->AddComponent<Tessary::SoundPlayer>();
        sound = root->AddComponent<SoundManager>();
        sound->Initialize();  // finds the mixers
        sound->SetSnapShot(SoundManager::SNAPSHOT_UNPAUSED);
    }
    std::string Snapshot() const { return sound->soundPlayer->GetMixer("Master").mixer()->currentSnapshot(); }
    // Compares hashes of the state on layer 0, so the name must be spelled exactly as in the
    // controller.
    bool Playing(const char* state) const {
        return animator->GetCurrentAnimatorStateInfo(0).shortNameHash == platform::Animator::StringToHash(state);
    }

    testsupport::TempHome home;  // the sound's stored volumes
    // The pointers from here on are borrowed and filled by SetUp; a test does not delete them.
    Tessary::GameStateManager* game = nullptr;
    Screen* screen = nullptr;
    UIManager* ui = nullptr;
    UITransition* transition = nullptr;
    platform::Animator* animator = nullptr;
    UILoading* loading = nullptr;
    SoundManager* sound = nullptr;
};

}  // namespace scenetest
