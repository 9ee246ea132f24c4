/*
 * Runs one covered change of game state at a time, in three steps. BeginChange stores the request
 * and starts the transition; its fade-out calls SwitchStep, which enters the target state; its
 * wait then polls LoadedCheck until the scene is there and OPEN_DELAY has passed. The steps share
 * the members guarded by changing_, which BeginChange sets and LoadedCheck clears.
 * ChangeSceneImmediately goes through SwitchNow and touches none of them.
 */
#include "modes/GameSceneManager.h"

#include <utility>

#include <fmt/format.h>

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "Tessary/State/GameStateManager.h"
#include "modes/IntroReadyState.h"
#include "modes/SceneLoadState.h"
#include "flow/SoundManager.h"
#include "ui/UITransition.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "ui/lobby/UIManager.h"

void GameSceneManager::GameStart() { ChangeSceneImmediately<IntroReadyState>(); }

void GameSceneManager::OnSceneLoaded(SceneType sceneType) {
    if (UIManager* ui = UIManager::Instance()) {
        ui->OnChangeScene(sceneType);
    } else {
        platform::Debug::LogWarning("The first scene carries no UIManager; no UI root is bound");
    }
}

void GameSceneManager::SwitchNow(const Tessary::StateClass& type, Tessary::IEventParamPtr param) {
    Tessary::GameStateManager* machine = Tessary::GameStateManager::Instance();
    if (machine->MainFSM) machine->MainFSM->SetNextStateImmediately(type, std::move(param));
}

void GameSceneManager::BeginChange(const Tessary::StateClass& type, Callback onChanged, Tessary::IEventParamPtr param) {
    // Refusing comes before the members are written, so the running change keeps its target,
    // parameter and callback.
    if (changing_) {
        platform::Debug::LogWarning(fmt::format("A scene change to {} was refused: one to {} is running",
                                                type.type().Name(), target_.type().Name()));
        return;
    }
    UIManager* ui = UIManager::Instance();
    UITransition* transition = ui != nullptr ? ui->Transition.get() : nullptr;
    if (transition == nullptr) {
        platform::Debug::LogError(fmt::format(
            "A scene change to {} needs the UI manager's transition, and there is none", type.type().Name()));
        return;
    }
    changing_ = true;
    target_ = type;
    param_ = std::move(param);
    onChanged_ = std::move(onChanged);
    machine_ = {};
    state_ = {};
    loader_ = {};
    timeStamp_ = 0.0f;

    Tessary::EventStateManager::Send(EventName::World::OnStopFacotry);
    if (SoundManager* sound = SoundManager::Instance()) sound->SetSnapShot(SoundManager::SNAPSHOT_EXIT);
    // The transition's callbacks can outlive this manager, so they hold it weakly; a manager that
    // is gone counts as loaded, which lets the cover open.
    const platform::WeakRef<GameSceneManager> self(this);
    transition->Play()
        ->SetFadeOut(SWITCH_DELAY,
                     [self] {
                         if (GameSceneManager* manager = self.get()) manager->SwitchStep();
                     })
        ->SetFadeWait(nullptr, [self] {
            GameSceneManager* manager = self.get();
            return manager == nullptr || manager->LoadedCheck();
        });
}

void GameSceneManager::SwitchStep() {
    Tessary::GameStateManager* machine = Tessary::GameStateManager::Instance();
    machine_ = platform::WeakRef<Tessary::GameStateManager>(machine);
    if (machine->MainFSM) {
        auto* entered = machine->MainFSM->SetNextStateImmediately(target_, std::move(param_));
        if (entered != nullptr) state_ = {dynamic_cast<ISceneLoadable*>(entered), entered->lifetime()};
    }
    // The target's entry asked for its loader; remember it to see whether its load fails.
    loader_ = machine->GetSubState<SceneLoadState>();
    // The callback is taken out of the member before it runs, so it runs once. changing_ is still
    // set then, so a ChangeScene from inside it is refused.
    Callback changed = std::exchange(onChanged_, nullptr);
    if (changed) changed();
}

bool GameSceneManager::TargetLoaded() {
    if (!machine_ || !state_) return false;
    // A failed load counts as over; otherwise the transition would wait for a scene that does not
    // come.
    if (loader_ != nullptr && loader_->IsFailed) return true;
    return state_->IsSceneLoaded();
}

bool GameSceneManager::LoadedCheck() {
    if (!changing_) return true;
    if (!TargetLoaded()) {
        // Each check that finds the target unloaded restarts the delay. If the last such check was
        // at 12.0 s, the transition opens at the first check after 12.5 s.
        timeStamp_ = platform::Time::time();
        return false;
    }
    if (platform::Time::time() - timeStamp_ <= OPEN_DELAY) return false;
    if (SoundManager* sound = SoundManager::Instance()) sound->SetSnapShot(SoundManager::SNAPSHOT_UNPAUSED);
    changing_ = false;
    state_ = {};
    loader_ = {};
    machine_ = {};
    return true;
}
