/*
 * Runs a scene load as a chain of coroutines on the owner. SetParams resets the state and starts
 * Main, which clears assets and begins the load; OnUpdate then watches the progress and sets
 * IsLoad. SetAfterLoading releases the activation, and WaitCompleted sets IsCompleted. A
 * synchronous load sets both flags at once in LoadLevel. Errors from each stage meet in Fail.
 */
#include "modes/SceneLoadState.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/State/GameStateManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Type.h"
#include "platform/engine/YieldInstruction.h"

void SceneLoadState::SetParams(Tessary::IEventParamPtr stateParams) {
    BaseGameSubState::SetParams(std::move(stateParams));
    // A reused loader may still run the routines of its last use.
    StopRoutines();
    AsyncState.reset();
    IsCompleted = false;
    IsLoad = false;
    IsFailed = false;

    std::string name;
    bool async = true;
    // The name alone is tried first and means an asynchronous load. If neither form matches,
    // SceneName and IsAsyncLoad keep their previous values.
    if (Tessary::TryCast(StateParams, name)) {
        SceneName = name;
        IsAsyncLoad = true;
    } else if (Tessary::TryCast(StateParams, name, async)) {
        SceneName = name;
        IsAsyncLoad = async;
    }

    readyState_.clear();
    // The state's name is taken before Main starts, so that Fail can already use it. Without an
    // owner no load begins.
    if (Owner != nullptr) {
        if (Tessary::BaseGameState* ready = Owner->GetCurrentState())
            readyState_ = platform::Type::OfObject(*ready).Name();
        main_ = Owner->StartCoroutine(Main());
    }
}

void SceneLoadState::OnUpdate() {
    BaseGameSubState::OnUpdate();
    if (!IsAsyncLoad || !AsyncState || IsLoad || IsFailed) return;
    if (AsyncState->failed()) {
        Fail(AsyncState->error());
        return;
    }
    // Activation is held back, so the data counts as loaded from 0.9 and not from 1. Once this is
    // true OnUpdate returns early, and later failures are noticed by WaitCompleted.
    IsLoad = AsyncState->progress() >= 0.9f;
}

void SceneLoadState::OnExit() {
    BaseGameSubState::OnExit();
    RemoveScene();
    StopRoutines();
}

bool SceneLoadState::IsActiveScene() const {
    if (IsAsyncLoad && IsLoad && AsyncState) return AsyncState->allowSceneActivation();
    return IsCompleted;
}

void SceneLoadState::SetAfterLoading() {
    if (!IsAsyncLoad || !IsLoad || !AsyncState) return;
    AsyncState->allowSceneActivation(true);
    if (Owner != nullptr) waitCompleted_ = Owner->StartCoroutine(WaitCompleted());
}

void SceneLoadState::LoadLevel() {
    if (!platform::SceneManager::LoadScene(SceneName)) {
        Fail("it is not registered");
        return;
    }
    IsCompleted = true;
    IsLoad = true;
}

void SceneLoadState::RemoveScene() {
    // A held load is released before its handle is dropped, because afterwards this object could
    // no longer do it.
    if (AsyncState) AsyncState->allowSceneActivation(true);
    AsyncState.reset();
    IsCompleted = false;
    IsLoad = false;
}

platform::Routine SceneLoadState::Main() {
    const platform::Routine clear = ClearUnusedAssets();
    co_yield clear;
    if (IsAsyncLoad) {
        AsyncState = platform::SceneManager::LoadSceneAsync(SceneName);
        // Set right after the load starts, before the routine gives up control, so the scene
        // cannot activate ahead of SetAfterLoading.
        AsyncState->allowSceneActivation(false);
        if (AsyncState->failed()) Fail(AsyncState->error());
    } else {
        LoadLevel();
    }
}

platform::Routine SceneLoadState::ClearUnusedAssets() {
    const std::shared_ptr<platform::AsyncOperation> unload = platform::Resources::UnloadUnusedAssets();
    float elapsed = 0.0f;
    while (!unload->isDone()) {
        co_yield nullptr;
        elapsed += platform::Time::deltaTime();
    }
    // A quick clearing is followed by a short wait, a slow one by less, so the two take about the same time.
    const float wait = std::min(READY_WAIT - elapsed, MAX_WAIT);
    // A clearing of 0.1 s is followed by the full 0.1 s, one of 0.45 s by 0.05 s, and one of 0.6 s
    // gives -0.1 and no pause.
    if (wait > 0.0f) {
        const platform::WaitForSeconds pause(wait);
        co_yield pause;
    }
}

platform::Routine SceneLoadState::WaitCompleted() {
    while (AsyncState && !AsyncState->isDone()) co_yield nullptr;
    // If RemoveScene dropped the handle during the wait, neither branch runs and nothing is
    // reported.
    if (AsyncState && AsyncState->succeeded()) {
        IsCompleted = true;
    } else if (AsyncState) {
        Fail(AsyncState->error());
    }
}

void SceneLoadState::Fail(const std::string& reason) {
    // Main, OnUpdate and WaitCompleted can each report the same failure; the first one wins. The
    // flag is set before Remove, so it is already readable while the state leaves.
    if (IsFailed) return;
    IsFailed = true;
    platform::Debug::LogError(fmt::format("{} could not load the scene '{}': {}",
                                          readyState_.empty() ? std::string("A mode state") : readyState_, SceneName,
                                          reason));
    Remove();
}

void SceneLoadState::StopRoutines() {
    if (Owner != nullptr) {
        if (main_.IsRunning()) Owner->StopCoroutine(main_);
        if (waitCompleted_.IsRunning()) Owner->StopCoroutine(waitCompleted_);
    }
    main_ = {};
    waitCompleted_ = {};
}
