/*
 * Holds a mode back until its scene is ready. SetParams settles IsSceneLoad before OnEnter reads
 * it; OnEnter then either moves on at once or queues a loader as a sub-state. From there OnUpdate
 * polls the loader through SceneLoader, and null there means there is nothing to wait for.
 */
#include "modes/SceneReadyState.h"

#include "Tessary/Event/EventParam.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/State/GameStateManager.h"
#include "modes/SceneLoadState.h"
#include "platform/engine/Resources.h"

void SceneReadyState::SetParams(Tessary::IEventParamPtr stateParams) {
    BaseGameState::SetParams(stateParams);
    bool load = true;
    if (stateParams == nullptr || stateParams->Length() == 0) {
        IsSceneLoad = true;
    } else if (Tessary::TryCast(stateParams, load)) {
        IsSceneLoad = load;
    }
    OnRequested();
}

void SceneReadyState::OnEnter() {
    BaseGameState::OnEnter();
    SceneLoader = nullptr;
    if (!IsSceneLoad) {
        SetNextState();
    } else {
        SceneLoader = Owner->AddSubState<SceneLoadState>(
            Tessary::EventParam<>::Share(Tessary::EventParam<std::string>(SceneName())));
    }
    OnEntered();
}

void SceneReadyState::OnUpdate() {
    if (SceneLoader == nullptr) return;
    // A failed loader has left by itself; its load is over all the same.
    if (!SceneLoader->IsFailed) {
        if (!SceneLoader->IsActiveScene()) {
            // Asked again on each update until the scene is active; completion is looked at only
            // after that.
            SceneLoader->SetAfterLoading();
            return;
        }
        if (!SceneLoader->IsCompleted) return;
        Owner->RemoveSubStateImmediately(SceneLoader.get());
    }
    SceneLoader = nullptr;
    (void)platform::Resources::CollectGarbage();
    SetNextState();
}

// Drops the loader without switching state, unlike OnUpdate. A second call finds null and does
// nothing.
void SceneReadyState::RemoveSceneLoader() {
    if (SceneLoader == nullptr) return;
    Owner->RemoveSubStateImmediately(SceneLoader.get());
    SceneLoader = nullptr;
    (void)platform::Resources::CollectGarbage();
}
