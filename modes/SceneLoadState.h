#pragma once

#include <memory>
#include <string>

#include "Tessary/State/BaseGameSubState.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"

// The game sub-state that loads a mode's scene for its Ready state: it frees the assets nothing uses any more,
// waits a moment, then loads the scene (asynchronously, activation held back until the Ready state lets it go).
// Parameters: EventParam<std::string> (the scene, loaded asynchronously) or EventParam<std::string, bool> (the
// scene and whether to load it asynchronously). Its routines run on the game state manager.
class SceneLoadState : public Tessary::BaseGameSubState {
public:
    static constexpr float READY_WAIT = 0.5f;  // the clearing and the wait after it take at least this long...
    static constexpr float MAX_WAIT = 0.1f;    // ...but the wait after the clearing never more than this

    void SetParams(Tessary::IEventParamPtr stateParams) override;
    void OnUpdate() override;
    void OnExit() override;

    // Whether the scene may activate (asynchronous load with its data loaded), else whether it is complete.
    bool IsActiveScene() const;
    // Once the data is loaded: lets the scene activate and waits for the load to complete.
    void SetAfterLoading();
    void LoadLevel();
    void RemoveScene();

    bool IsCompleted = false;
    bool IsLoad = false;
    std::shared_ptr<platform::AsyncOperation> AsyncState;
    bool IsAsyncLoad = false;
    std::string SceneName;
    // The scene could not be loaded (logged once, naming the Ready state). A failed loader leaves the sub-states
    // by itself, and the scene change takes the failure as the end of the load, so the screen does not stay
    // covered; the flag stays readable until the loader is used again.
    bool IsFailed = false;

private:
    platform::Routine Main();
    platform::Routine ClearUnusedAssets();
    platform::Routine WaitCompleted();
    void Fail(const std::string& reason);
    void StopRoutines();

    std::string readyState_;  // the mode state that asked for the load, for the failure's log line
    platform::Coroutine main_;
    platform::Coroutine waitCompleted_;
};
